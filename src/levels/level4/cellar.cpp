// The cellar.

#include "levels/level4/rooms.h"
#include "levels/level4/stations.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level4 {
namespace {

// Runs as the cover of exit_switch opens, so the level counts as finished before the player has
// left for f3 and seen the finale.
void stopCountdown(Content& content) {
    content.level().markFinished();
}

/// The clocks of the study come out as soon as it is shown, and open the input gate when they are done.
void goAndSeeClocks(Content& content) {
    // With open8 set the clocks have already been out, and the player stays in the cellar.
    // Otherwise the gate is closed before the change of room, so that no tap gets in between.
    // Level4::enterRoom leaves the gate alone in f1, because the clocks open it.
    Level& level = content.level();
    if (level.vars<Vars>().open8) return;
    level.closeInputGate();
    level.goToRoom("f1");
}

}  // namespace

void bindCellar(Library& library) {
    bindTowerRoom(library, "room_f7");

    // The cover sets open7 at once, but the trip to f1 waits for the last frame, when the lever
    // has played out. The trip depends on open8, not open7.
    library.bind<Content>("cuckoo_lever", {{1, Cue{mayLeaveFor("f1", &Vars::open8)}},
                                           {1, CoverClip{&Vars::open7}},
                                           {lastFrameOfClip, Cue{goAndSeeClocks}}});
    library.bind<Content>("crate",
                          {
                              {1, CoverClip{&Vars::open5}},
                              {lastFrameOfClip, PickupSpot{Item::book, &Vars::book_taken, hideAtOnce}},
                          });
    // The rod sits on frame 2, behind the cover on frame 1, so it cannot be taken before open4 is
    // set.
    library.bind<Content>("locker", {
                                        {1, CoverClip{&Vars::open4}},
                                        {2, PickupSpot{Item::rod, &Vars::stick_taken}},
                                    });
    library.bind<Content>("cage", {{1, UseTarget{Item::brassKey, &Vars::key3_hitted}}});

    // A station leaves the room from inside a reveal, which its mirror never plays.
    bindStation(library, "furnace",
                {
                    {1, Cue{mayLeaveFor("f2", &Vars::bal2_hitted)}},
                    {1, UseTarget{Item::button, &Vars::cc_hitted, "mc1"}},
                    {"s1", CoverClip{&Vars::bal2_hitted, "butt", retireCloseUp}},
                    {nextToLastFrame, Cue{leaveFor("f2")}},
                });

    // The gear target is given key3_hitted, the flag that the brass key sets in the cage.
    bindStation(library, "winch",
                {{1, UseTarget{Item::gear, &Vars::gear_hitted, "mc1", &Vars::key3_hitted}}});
    // Two clips are bound to this one table, so that they cannot disagree. The bars go and lamp1
    // comes on with the same flag, key3_hitted.
    const RoomMirror::Config signals{
        .details = {{"bars", unless(&Vars::key3_hitted)},
                    {"lamp1", &Vars::key3_hitted},
                    {"lamp2", &Vars::pend_hitted},
                    {"lamp3", &Vars::open11}},
    };
    library.bind<RoomMirror>("winch_signals", signals);
    library.bind<RoomMirror>("winch_signals_mirror", signals);
    // The lever needs the same three flags that light lamp1 to lamp3. Throwing it sets open9 and
    // runs stopCountdown before the close-up is retired; the room changes only near the end of the
    // clip.
    library.bind<Content>("exit_switch",
                          {
                              {1, Cue{mayLeaveFor("f3", &Vars::open9)}},
                              {1, OnlyIf<CoverClip>{{&Vars::key3_hitted, &Vars::open11, &Vars::pend_hitted},
                                                    {&Vars::open9, "mc1", {stopCountdown, retireCloseUp}}}},
                              {nextToLastFrame, Cue{leaveFor("f3")}},
                          });

    // The lens target is on "s1", so the bowl has to be placed first. The tower lock in the hall
    // needs both flags.
    bindStation(library, "shadow_lamp",
                {
                    {1, UseTarget{Item::bowl, &Vars::bowl_hitted}},
                    {"s1", UseTarget{Item::lens, &Vars::lence_hitted, "mc3"}},
                });
}

}  // namespace sevenlock::level4
