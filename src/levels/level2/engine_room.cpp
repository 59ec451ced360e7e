// The engine room, and the way out.

#include "levels/level2/rooms.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/finale_clip.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/socket_set.h"

namespace sevenlock::level2 {

// Binds the contents and mirrors of room "f2". A content's list pairs a frame, by number or label,
// with the step that runs there, and the steps pass progress on through saved flags. The knife and
// the black wire found here are used in the study, while the tablet from the needle lock goes into
// the dock in this room.
void bindEngineRoom(Library& library) {
    bindRoom(library, "room_f2");

    library.bind<Content>("pipe_spot", {{1, PickupSpot{Item::pipe, &Vars::pipe_taken}}});
    library.bind<Content>("roller4_spot", {{1, PickupSpot{Item::yellowRoller, &Vars::roll4_taken}}});
    library.bind<Content>("wire1_spot", {{1, PickupSpot{Item::blackWire, &Vars::wire1_taken}}});

    // The needles need the black wire in the study's meter device, which sets `run1_hitted`. That
    // wire is itself picked up in this room, at `wire1_spot`, so the player has to go to the study
    // and come back.
    library.bind<Content>("needle_lock",
                          {
                              {1, CoverClip{&Vars::open7}},
                              {2, DialLock{.answer = {2, 4, 7, 1},
                                           .needs = &Vars::run1_hitted,
                                           .waits = true,
                                           .solved = &Vars::puzzlesolved3,
                                           .onSolve = retireHotspot(&Vars::MArr2, 9),
                                           .pause = 0ms}},
                              {"end", PickupSpot{Item::tablet, &Vars::tab_taken, retireAndClose}},
                          });
    // Between solving and taking, `done` holds and `taken` does not, which tells an opened lock
    // with the tablet still in it from an emptied one.
    library.bind<RoomMirror>("needle_lock_mirror", {
                                                       .done = &Vars::puzzlesolved3,
                                                       .taken = &Vars::tab_taken,
                                                       .details = {{"opened", &Vars::open7}},
                                                   });

    // The bolts wait for the spanner's first use, since the second of them wears it out.
    library.bind<Content>(
        "tablet_dock",
        {
            {1, SocketSet{.sockets = socketsFor(Item::spanner, {&Vars::done1_hitted, &Vars::done2_hitted}),
                          .needs = &Vars::trying_hitted,
                          .allFilled = &Vars::wel_done,
                          .area = "mc1",
                          .stem = "d"}},
            {"s1", UseTarget{Item::tablet, &Vars::tab_hitted}},
        });
    library.bind<SocketAnimation>("dock_bolt");
    library.bind<RoomMirror>("dock_note", {&Vars::trying_hitted});
    // The bolt details are negated: `bolt1` holds until `done1_hitted` is set, so with one bolt
    // undone the room still shows the other.
    library.bind<RoomMirror>("tablet_dock_mirror", {
                                                       .done = &Vars::tab_hitted,
                                                       .details = {{"opened", &Vars::wel_done},
                                                                   {"bolt1", unless(&Vars::done1_hitted)},
                                                                   {"bolt2", unless(&Vars::done2_hitted)}},
                                                   });

    // The flasks need `seen_1`, which `flask_clue` below sets, so the clue has to be seen first.
    // Here the retired hotspot, number 5 of `MArr3`, belongs to this room.
    library.bind<Content>("flask_lock",
                          {
                              {1, CoverClip{&Vars::open3}},
                              {2, DialLock{.answer = {2, 5, 1, 4},
                                           .needs = &Vars::seen_1,
                                           .waits = true,
                                           .solved = &Vars::puzzlesolved2,
                                           .onSolve = retireHotspot(&Vars::MArr3, 5)}},
                              {"end", PickupSpot{Item::knife, &Vars::nife_taken, retireAndClose}},
                          });
    library.bind<RoomMirror>("flask_lock_mirror", {
                                                      .done = &Vars::puzzlesolved2,
                                                      .taken = &Vars::nife_taken,
                                                      .details = {{"opened", &Vars::open3}},
                                                  });
    library.bind<Content>("flask_clue", {{1, ClueMarker{&Vars::seen_1}}});

    // The crank sets `mix_hitted` and retires the close-up at once. Closing it is left to the
    // next-to-last frame, so the content can play on that far before the gate moves in the room
    // behind.
    library.bind<Content>(
        "final_mechanism",
        {
            {1, CoverClip{&Vars::open9}},
            {"s1", UseTarget{.item = Item::crank, .used = &Vars::mix_hitted, .onUse = retireCloseUp}},
            {nextToLastFrame, Cue{{closeCloseUp, playInLevel("gate")}}},
        });
    library.bind<RoomMirror>("final_mechanism_mirror", {
                                                           .done = &Vars::mix_hitted,
                                                           .details = {{"opened", &Vars::open9}},
                                                       });

    // Triggered by the crank, not by its own flag, so that a game saved while the crank turns still gets out.
    library.bind<FinaleClip>("exit_sequence", {
                                                  .trigger = &Vars::mix_hitted,
                                                  .begun = &Vars::open10,
                                                  .replays = true,
                                                  .hiddenArrow = "Left_btn",
                                              });
}

}  // namespace sevenlock::level2
