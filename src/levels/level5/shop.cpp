// The shop, where the game begins and where the exit panel is.

#include "levels/level5/hoard.h"
#include "levels/level5/rooms.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/sequence_lock.h"
#include "levels/patterns/socket_set.h"
#include "levels/patterns/state_animation.h"
#include "platform/stage.h"

namespace sevenlock::level5 {
namespace {

Action addHotspot(int hotspot) {
    // The number is captured by value because the action runs long after this function has
    // returned, when a cover opens or the press is used. It is meant for hotspots 2, 3 and 4,
    // which are absent from the starting list of MArr1.
    return [hotspot](Content& content) { containerOf(content).makeLive(hotspot); };
}

// Runs at the next to last frame of the exit panel, after the master key has been used and the
// rest of the clip has played.
void leaveForTheGate(Content& content) {
    content.level().goToRoom("f10");
}

/// The escape through the gate plays as soon as its room shows, and takes a moment to decode: the panel names
/// it once only the key is left to use.
void aimAtTheGate(Content& content) {
    // The lookup gives null when the art has no such symbol. The hint is then skipped, and
    // leaveForTheGate still changes the room by itself.
    if (const Symbol* escape = content.stage().art().find("level5/finale")) content.leadsTo(*escape, 2);
}

/// A close-up clip that plays an animation of its own passes over its frame 2, the open close-up.
void passOverCloseUp(Content& content) {
    // A clip that is standing still stays on frame 2. Only one that is running when it gets there
    // is sent on to frame 3, and it keeps playing from there.
    if (content.playing()) content.gotoAndPlay(3);
}

}  // namespace

void bindShop(Library& library) {
    bindRoom(library, "room_main");

    library.bind<Content>("bead_clue", {{1, ClueMarker{&Vars::seen_1}}});
    library.bind<Content>("ruby_spot", {{1, PickupSpot{Item::ruby, &Vars::red_taken}}});

    // Opening the flap sets open1 and brings hotspot 2 to life. Solving the stone tray retires
    // that same hotspot, so the two numbers have to agree.
    library.bind<Content>("flap", {{1, CoverClip{.open = &Vars::open1, .onOpen = addHotspot(2)}}});
    library.bind<RoomMirror>("flap_mirror", {&Vars::open1});

    // The stones may come from several rooms, the quartz for one from the parlour, and each has
    // its own flag, so a partly filled tray is remembered. The lock follows on frame 2, past the
    // sockets. Its answer alternates m1 and m3, beginning with m1 and ending with m3, and it needs
    // the bead clue.
    library.bind<Content>("stone_tray", {
                                            {1, SocketSet{.sockets = {{Item::ruby, &Vars::red1_hitted},
                                                                      {Item::quartz, &Vars::red2_hitted},
                                                                      {Item::emerald, &Vars::red3_hitted}},
                                                          .allFilled = &Vars::all_red}},
                                            {2, SequenceLock{.answer = "m1m3m1m3m1m3m1m3m1m3m1m3m1m3",
                                                             .needs = &Vars::seen_1,
                                                             .solved = &Vars::puzzlesolved1,
                                                             .onSolve = retireHotspot(&Vars::MArr1, 2)}},
                                        });
    // The shutter that the switch box rolls up covers the tray in its close-up as it does in the room.
    library.bind<RoomMirror>("tray_shutter", {&Vars::open1});
    // The three sockets follow their own flags, so the room shows a tray that is only partly
    // filled. The "ask" detail waits for all_red, which is set when all three stones are in.
    library.bind<RoomMirror>("stone_tray_mirror", {
                                                      .done = &Vars::puzzlesolved1,
                                                      .details = {{"s1", &Vars::red1_hitted},
                                                                  {"s2", &Vars::red2_hitted},
                                                                  {"s3", &Vars::red3_hitted},
                                                                  {"ask", &Vars::all_red}},
                                                  });

    // The pearl button goes to the exit panel and the tracing is dropped by the parlour's path
    // grid. That grid's lock also needs open22, the flag this safe's cover sets. The same list
    // feeds the close-up and the mirror, which shows what has not been taken yet.
    const Hoard safe{{Item::pearlButton, &Vars::tsr1_taken}, {Item::tracing, &Vars::tsr2_taken}};
    library.bind<Content>("wall_safe", {{1, CoverClip{&Vars::open22}}, {"end", safe}});
    library.bind<RoomMirror>("wall_safe_mirror", {.done = &Vars::open22, .details = safe.leftOver()});

    // The order along the timeline is fixed: cover, three jewels, pearl button, master key. Two
    // steps share "s2", so the gate's art is named as soon as the panel waits for the key, before
    // the key is used. Using the key retires the close-up, and the clip then runs on to the cue
    // that changes the room.
    library.bind<Content>("exit_panel", {
                                            {1, CoverClip{.open = &Vars::open29, .opensOn = Event::press}},
                                            {2, SocketSet{.sockets = {{Item::heart, &Vars::load1_hitted},
                                                                      {Item::star, &Vars::load2_hitted},
                                                                      {Item::moon, &Vars::load3_hitted}},
                                                          .allFilled = &Vars::all_load,
                                                          .area = "mc1"}},
                                            {"s1", UseTarget{Item::pearlButton, &Vars::but_hitted}},
                                            {"s2", UseTarget{.item = Item::masterKey,
                                                             .used = &Vars::but1_hitted,
                                                             .area = "mc3",
                                                             .onUse = retireCloseUp}},
                                            {"s2", Cue{aimAtTheGate}},
                                            {nextToLastFrame, Cue{leaveForTheGate}},
                                        });
    // The cover and the shutter are drawn until their flags are set, so both are inverted with
    // unless. The other details appear when their flags are set.
    library.bind<RoomMirror>("exit_panel_mirror", {
                                                      .done = &Vars::but1_hitted,
                                                      .details = {{"cover", unless(&Vars::open29)},
                                                                  {"s1", &Vars::load1_hitted},
                                                                  {"s2", &Vars::load2_hitted},
                                                                  {"s3", &Vars::load3_hitted},
                                                                  {"shutter", unless(&Vars::all_load)},
                                                                  {"button", &Vars::but_hitted}},
                                                  });

    // Holding the coin box is not enough: open28 must be set first, which means that its lid is
    // open. The coin_hitted flag set here is in turn needed by the first password field of the
    // library's computer.
    library.bind<Content>("oracle", {
                                        {1, UseTarget{.item = Item::coinBox,
                                                      .used = &Vars::coin_hitted,
                                                      .area = "mc",
                                                      .needs = &Vars::open28}},
                                    });
    library.bind<RoomMirror>("oracle_mirror", {&Vars::coin_hitted});

    // There are eight dials, and the lock needs the diamond to be in the observatory's lantern.
    // Solving it retires hotspot 2 of the observatory, not one of this room. The opening of the
    // cover is not saved, since it has no flag.
    library.bind<Content>("bag_lock", {
                                          {1, CoverClip{}},
                                          {2, DialLock{.answer = {5, 1, 6, 2, 3, 1, 4, 6},
                                                       .needs = &Vars::fly_hitted,
                                                       .solved = &Vars::puzzlesolved8,
                                                       .onSolve = retireHotspot(&Vars::MArr6, 2),
                                                       .pause = 0ms}},
                                          {"end", PickupSpot{Item::book, &Vars::book_taken, retireCloseUp}},
                                      });
    library.bind<RoomMirror>("bag_lock_mirror", {&Vars::puzzlesolved8, &Vars::book_taken});

    // One use of the plate sets off three actions: the close-up is retired, and hotspots 3 and 4
    // join the shop's list. The print_hitted flag set here is also what triggers the curtain in
    // press_mirror, which keeps a separate flag, open21, for having been played.
    library.bind<Content>("press", {
                                       {1, UseTarget{.item = Item::printingPlate,
                                                     .used = &Vars::print_hitted,
                                                     .onUse = {retireCloseUp, addHotspot(3), addHotspot(4)}}},
                                       {nextToLastFrame, Cue{closeCloseUp}},
                                   });
    // The curtain over the safe and the exit panel parts as soon as the close-up is gone.
    library.bind<Content>("press_mirror",
                          {
                              {1, StateAnimation{.trigger = &Vars::print_hitted, .played = &Vars::open21}},
                              {2, Cue{passOverCloseUp}},
                          });
}

}  // namespace sevenlock::level5
