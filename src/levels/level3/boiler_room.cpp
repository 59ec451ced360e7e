// The boiler room.

#include "levels/level3/gauge_lock.h"
#include "levels/level3/rooms.h"
#include "levels/level3/timing_puzzle.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/nested_close_up.h"
#include "levels/patterns/passage_button.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/socket_set.h"
#include "levels/patterns/state_animation.h"
#include "levels/patterns/tile_swap_puzzle.h"

namespace sevenlock::level3 {
namespace {

/// Each tap on the saw `but` adds a slice to `rr`. The clue has been seen when all of them lie there.
struct LogCuts {
    Flag seen;

    void arm(Content& content) const {
        // The test at the top ignores taps once the last slice lies there, so the saw doesn't play
        // and the flag isn't set again. If rr had four frames, three taps would take it from 1 to
        // 4, and the third would set the flag.
        content.onClick(content.child("but"), [this, &content] {
            Clip& slices = content.child("rr");
            if (slices.currentFrame() == slices.totalFrames()) return;
            slices.nextFrame();
            content.child("but").gotoAndPlay(2);
            if (slices.currentFrame() == slices.totalFrames()) content.level().set(seen);
        });
    }
};

// Serves as the onUse of wall_panel, so the container's makeLive call waits for the screwdriver.
void uncoverWallSafe(Content& content) {
    containerOf(content).makeLive(10);
}

}  // namespace

void bindBoilerRoom(Library& library) {
    bindRoom(library, "room_f1", instantCloseUps);

    library.bind<Content>("pegboard", {{1, PickupSpot{Item::pliers, &Vars::A12_taken, retireCloseUp}}});
    library.bind<RoomMirror>("pegboard_mirror", {&Vars::A12_taken});

    // The first cover has no flag, so its opening isn't recorded. The saw's use and the finished
    // slices are: A6_hitted makes the mirror done, and open14 adds the slices to it.
    library.bind<Content>("sawbuck", {
                                         {1, CoverClip{}},
                                         {"s1", UseTarget{Item::saw, &Vars::A6_hitted, "mc1"}},
                                         {"end", LogCuts{&Vars::open14}},
                                     });
    library.bind<RoomMirror>("sawbuck_mirror",
                             {.done = &Vars::A6_hitted, .details = {{"slices", &Vars::open14}}});

    // The steps of frame 2 share open2 with the puzzle: exactly one of dd and tip is shown,
    // depending on it. puzzlesolved1 also ends the holding of the leaflet in the level's table,
    // which matches the dropItem here.
    library.bind<Content>("hatch",
                          {
                              {1, CoverClip{}},
                              {2, showIf("dd", &Vars::open2)},
                              {2, showIf("tip", unless(&Vars::open2))},
                              {2, TimingPuzzle{&Vars::open2, &Vars::puzzlesolved1, dropItem(Item::leaflet)}},
                              {nextToLastFrame, Cue{{retireCloseUp, closeCloseUp}}},
                          });
    // Not a RoomMirror, because the hatch becomes a way through: after the animation for
    // puzzlesolved1, frame 3 carries a button to f2, the label of the attic in the level's list of
    // rooms.
    library.bind<Content>("hatch_mirror", {
                                              {1, StateAnimation{.played = &Vars::puzzlesolved1}},
                                              {3, PassageButton{"f2", "arr"}},
                                          });

    // The name s1 is used in two ways: as a child clip shown for the first spanner, and as the
    // label of the frame with the dials. The three showIf steps restore spanners placed on an
    // earlier visit. The dials need open8 besides 3, 2, 2, and solving them retires a hotspot in
    // MArr1, the list of room main, so this close-up changes another room.
    library.bind<Content>(
        "strongbox",
        {
            {1, showIf("s1", &Vars::span1_hitted)},
            {1, showIf("s2", &Vars::span2_hitted)},
            {1, showIf("s3", &Vars::span3_hitted)},
            {1, CoverClip{}},
            {2, SocketSet{.sockets = socketsFor(
                              Item::spanner, {&Vars::span1_hitted, &Vars::span2_hitted, &Vars::span3_hitted}),
                          .allFilled = &Vars::All_span,
                          .area = "mc1"}},
            {"s1", DialLock{.answer = {3, 2, 2},
                            .needs = &Vars::open8,
                            .solved = &Vars::puzzlesolved2,
                            .onSolve = retireHotspot(&Vars::MArr1, 2),
                            .sound = ""}},
            {"end", PickupSpot{Item::crank, &Vars::A6_taken, retireCloseUp}},
        });
    library.bind<Flourish>("strongbox_shutter");
    // The covers follow All_span and not the single flags, so with two spanners in, s1 and s2 can
    // show while the covers are still on.
    library.bind<RoomMirror>("strongbox_mirror", {
                                                     .done = &Vars::puzzlesolved2,
                                                     .taken = &Vars::A6_taken,
                                                     .details = {{"s1", &Vars::span1_hitted},
                                                                 {"s2", &Vars::span2_hitted},
                                                                 {"s3", &Vars::span3_hitted},
                                                                 {"covers", unless(&Vars::All_span)}},
                                                 });

    // Taking the spanner does two things in order: it retires the close-up's spot and then
    // advances the clip past the pickup frame. mem_fn turns the member function into something
    // callable with the Content, as an action needs. The span1_taken flag is one of three in the
    // level's spanner stack.
    library.bind<Content>(
        "tank",
        {
            {1, CoverClip{&Vars::open4}},
            {"s1", UseTarget{Item::funnel, &Vars::A1_hitted, "mc1"}},
            {"s2", UseTarget{Item::jug, &Vars::A2_hitted, "mc2"}},
            {"s4",
             PickupSpot{Item::spanner, &Vars::span1_taken, {retireCloseUp, std::mem_fn(&Content::advance)}}},
        });
    library.bind<RoomMirror>("tank_mirror",
                             {
                                 .done = &Vars::A2_hitted,
                                 .taken = &Vars::span1_taken,
                                 .details = {{"cork", unless(&Vars::open4)}, {"funnel", &Vars::A1_hitted}},
                             });

    // Both ladders must have been seen; open20 comes from the bear ladder in the attic. The same
    // condition shows dd and unlocks the gauges, so the two can't drift apart, and the right
    // setting does nothing before that.
    const Condition laddersSeen{&Vars::open20, &Vars::open21};
    // One way to 5 and 9, if both gauges start at 1 and have at least nine frames: eight presses
    // of a1 bring them to 9 and 9, then four of a2 lower the first to 5. Solving retires hotspots
    // in MArr1 and MArr3, the lists of the rooms on either side.
    library.bind<Content>(
        "boiler",
        {
            {1, UseTarget{Item::valveWheel, &Vars::A16_hitted, "mc"}},
            {"s1", showIf("dd", laddersSeen)},
            {"s1", GaugeLock{.answer = {5, 9},
                             .needs = laddersSeen,
                             .solved = &Vars::puzzlesolved11,
                             .onSolve = {retireHotspot(&Vars::MArr1, 8), retireHotspot(&Vars::MArr3, 3)}}},
            {"end", PickupSpot{Item::doorKey, &Vars::A24_taken, retireCloseUp}},
        });
    library.bind<RoomMirror>("boiler_mirror", {
                                                  .done = &Vars::puzzlesolved11,
                                                  .taken = &Vars::A24_taken,
                                                  .details = {{"working", &Vars::A16_hitted},
                                                              {"shutter", unless(&Vars::A16_hitted)}},
                                              });

    // If only neighbours in the row change places, four swaps are the fewest: 1234, 1243, 1423,
    // 4123, 4213. A new goal should be checked in this way for how long it makes the puzzle.
    library.bind<Content>("chest", {
                                       {1, TileSwapPuzzle{.startPieces = {1, 2, 3, 4},
                                                          .goal = {4, 2, 1, 3},
                                                          .partners = rowNeighbours(4),
                                                          .solved = &Vars::puzzlesolved6}},
                                       {"end", PickupSpot{Item::starToken, &Vars::A21_taken, retireCloseUp}},
                                   });
    library.bind<RoomMirror>("chest_mirror", {&Vars::puzzlesolved6, &Vars::A21_taken});

    library.bind<Content>("robot", {
                                       {1, UseTarget{Item::fuse, &Vars::A10_hitted, "mc"}},
                                       {2, CoverClip{&Vars::open18, "mc1"}},
                                       {"end", PickupSpot{Item::coin, &Vars::A16_taken, retireCloseUp}},
                                   });
    // The fuse alone doesn't make the robot done. A10_hitted just adds the detail dd, and done
    // waits for the cover's open18, since the coin can be reached only after that.
    library.bind<RoomMirror>("robot_mirror", {
                                                 .done = &Vars::open18,
                                                 .taken = &Vars::A16_taken,
                                                 .details = {{"dd", &Vars::A10_hitted}},
                                             });

    // The blueprint found here is the one that the attic's sorter uses up, through puzzlesolved5.
    library.bind<Content>("satchel",
                          {
                              {1, CoverClip{&Vars::open16}},
                              {"end", PickupSpot{Item::blueprint, &Vars::A14_taken, retireCloseUp}},
                          });
    library.bind<RoomMirror>("satchel_mirror", {&Vars::open16, &Vars::A14_taken});

    // There is no pickup and no mirror here: the panel's one result is A8_hitted and the call to
    // uncoverWallSafe.
    library.bind<Content>("wall_panel", {
                                            {1, UseTarget{.item = Item::screwdriver,
                                                          .used = &Vars::A8_hitted,
                                                          .area = "mc",
                                                          .onUse = uncoverWallSafe}},
                                        });
    // open15 is set at the launcher in the attic. It both shows dd and unlocks the dials, so
    // entering 2, 3, 6, 1 early has no effect. Because the safe is a nested close-up, solving it
    // must also bring back the holder's back button; the sorter does the same with a Cue on a
    // later frame.
    library.bind<Content>("wall_safe",
                          {
                              {1, NestedCloseUp{}},
                              {2, showIf("dd", &Vars::open15)},
                              {2, DialLock{.answer = {2, 3, 6, 1},
                                           .needs = &Vars::open15,
                                           .solved = &Vars::puzzlesolved4,
                                           .onSolve = {retireHotspot(&Vars::MArr3, 5), showHolderBackButton},
                                           .pause = 0ms,
                                           .sound = ""}},
                              {"end", PickupSpot{Item::winder, &Vars::A13_taken, retireCloseUp}},
                          });
    library.bind<RoomMirror>("wall_safe_mirror", {&Vars::puzzlesolved4, &Vars::A13_taken});

    // The magnet from here is what the jar in the attic asks for. Its flag A18_taken has nothing
    // to do with A18_hitted, which belongs to the moonToken.
    library.bind<Content>("gears", {
                                       {1, UseTarget{Item::cog, &Vars::A13_hitted, "mc"}},
                                       {2, CoverClip{&Vars::open19, "mc1"}},
                                       {"end", PickupSpot{Item::magnet, &Vars::A18_taken, retireCloseUp}},
                                   });
    library.bind<RoomMirror>("gears_mirror", {
                                                 .done = &Vars::open19,
                                                 .taken = &Vars::A18_taken,
                                                 .details = {{"dd", &Vars::A13_hitted}},
                                             });
}

}  // namespace sevenlock::level3
