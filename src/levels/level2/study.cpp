// The study, with its ten contraptions.

#include "levels/level2/colour_tiles.h"
#include "levels/level2/rooms.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/sequence_lock.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/socket_set.h"

namespace sevenlock::level2 {

// Binds the contents and mirrors of room "f1", where many finds lead to the next contraption. The
// pipe frees the ball, the ball the envelope, and the slide inside that goes into the projector,
// whose flag the three dials need. They yield the locked case, which the book from the colour
// tiles opens. In most pairs below, the content sets the flags and the mirror of the same name
// reads them to show the state in the room.
void bindStudy(Library& library) {
    bindRoom(library, "room_f1");

    library.bind<Content>("nut_spot", {{1, PickupSpot{Item::steelNut, &Vars::g2_taken}}});

    // The dials need the slide in the projector, so `paper_hitted` must be set before the answer
    // 3, 1, 2 counts. Solving retires hotspot 8 of this room's own list, and the case is then
    // taken at "end".
    library.bind<Content>("three_dial_lock",
                          {
                              {1, CoverClip{&Vars::open2}},
                              {2, DialLock{.answer = {3, 1, 2},
                                           .needs = &Vars::paper_hitted,
                                           .waits = true,
                                           .solved = &Vars::puzzlesolved1,
                                           .onSolve = retireHotspot(&Vars::MArr2, 8)}},
                              {"end", PickupSpot{Item::lockedCase, &Vars::dts_taken, retireAndClose}},
                          });
    // `opened` follows the cover's flag, so the room shows the cover open even while the dials are
    // unsolved.
    library.bind<RoomMirror>("three_dial_lock_mirror", {
                                                           .done = &Vars::puzzlesolved1,
                                                           .taken = &Vars::dts_taken,
                                                           .details = {{"opened", &Vars::open2}},
                                                       });

    // The knife's flag and the roller's are separate because the player may leave between the two
    // steps: `nife_hitted` alone means that the roller is free but not yet taken.
    library.bind<Content>("knife_spot",
                          {
                              {1, UseTarget{Item::knife, &Vars::nife_hitted}},
                              {"end", PickupSpot{Item::redRoller, &Vars::roll1_taken, retireAndClose}},
                          });
    // The first condition is that the place is done, the second that its find is taken.
    library.bind<RoomMirror>("knife_spot_mirror", {&Vars::nife_hitted, &Vars::roll1_taken});

    library.bind<Content>("ball_spot",
                          {
                              {1, UseTarget{Item::ball, &Vars::boll_hitted}},
                              {"end", PickupSpot{Item::envelope, &Vars::paper_taken, retireAndClose}},
                          });
    library.bind<RoomMirror>("ball_spot_mirror", {&Vars::boll_hitted, &Vars::paper_taken});

    // The pipe itself lies in the engine room, at `pipe_spot`; using it here makes way for the
    // ball that `ball_spot` above wants.
    library.bind<Content>("pipe_spot_target",
                          {
                              {1, UseTarget{Item::pipe, &Vars::pipe_hitted}},
                              {"end", PickupSpot{Item::ball, &Vars::boll_taken, retireAndClose}},
                          });
    library.bind<RoomMirror>("pipe_spot_target_mirror", {&Vars::pipe_hitted, &Vars::boll_taken});

    library.bind<Content>("oil_shelf", {{1, PickupSpot{Item::oilCan, &Vars::red_taken, retireAndClose}}});
    // The shelf has no lock, so one flag serves as both done and taken, and the mirror has no
    // state in between.
    library.bind<RoomMirror>("oil_shelf_mirror", {&Vars::red_taken, &Vars::red_taken});

    // The guard must be open before the sockets are reached. Each roller has its own flag, which
    // also ends its holding in the level's table, so the press can be filled in several visits as
    // the rollers turn up. `all_roll` stands for all four.
    library.bind<Content>("roller_press",
                          {
                              {1, CoverClip{.open = &Vars::open6, .area = "mc1"}},
                              {2, SocketSet{.sockets = {{Item::redRoller, &Vars::roll1_hitted},
                                                        {Item::greenRoller, &Vars::roll2_hitted},
                                                        {Item::blueRoller, &Vars::roll3_hitted},
                                                        {Item::yellowRoller, &Vars::roll4_hitted}},
                                            .allFilled = &Vars::all_roll}},
                              {"end", PickupSpot{Item::torch, &Vars::torch_taken, retireAndClose}},
                          });
    // The details follow the single rollers: with just `roll1_hitted` and `roll4_hitted` set, `s1`
    // and `s4` hold while `done` does not. `guard` and `guard_open` have opposite conditions, so
    // exactly one of them holds at a time.
    library.bind<RoomMirror>("roller_press_mirror", {
                                                        .done = &Vars::all_roll,
                                                        .taken = &Vars::torch_taken,
                                                        .details = {{"s1", &Vars::roll1_hitted},
                                                                    {"s2", &Vars::roll2_hitted},
                                                                    {"s3", &Vars::roll3_hitted},
                                                                    {"s4", &Vars::roll4_hitted},
                                                                    {"guard", unless(&Vars::open6)},
                                                                    {"guard_open", &Vars::open6}},
                                                    });

    // The answer is a run of clip names, here `m2` six times. It needs the tablet in its dock in
    // the engine room.
    library.bind<Content>("two_button_lock",
                          {
                              {1, SequenceLock{.answer = "m2m2m2m2m2m2",
                                               .needs = &Vars::tab_hitted,
                                               .waits = true,
                                               .solved = &Vars::puzzlesolved4,
                                               .onSolve = retireHotspot(&Vars::MArr3, 2),
                                               .handCursor = false}},
                              {"end", PickupSpot{Item::card, &Vars::card_taken, retireAndClose}},
                          });
    library.bind<RoomMirror>("two_button_lock_mirror", {&Vars::puzzlesolved4, &Vars::card_taken});

    // There is nothing to pick up here, so the content has no "end" step. The result is the flag,
    // which the three dials need, and the clip `d1` that plays in the room.
    library.bind<Content>(
        "projector",
        {
            {1, UseTarget{.item = Item::slide, .used = &Vars::paper_hitted, .onUse = playInLevel("d1")}},
        });
    library.bind<RoomMirror>("projector_mirror", {&Vars::paper_hitted});
    // A second mirror on the same flag, so the projector and its picture change together.
    library.bind<RoomMirror>("projection", {&Vars::paper_hitted});

    // The parts go in one after another, on successive frames: the meter, the red wire, the black
    // wire. As the black wire comes last, its flag can stand for the whole device, both in the
    // mirror below and as the condition of the needle lock.
    library.bind<Content>("meter_device", {
                                              {1, UseTarget{Item::meter, &Vars::yellow_hitted, "mc"}},
                                              {2, UseTarget{Item::redWire, &Vars::run_hitted, "mc2"}},
                                              {"s3", UseTarget{Item::blackWire, &Vars::run1_hitted, "mc3"}},
                                          });
    // The red wire decides about the cap: `run_hitted` ends `cap` and starts both `cap_off` and
    // `wire`, while the meter alone leaves the cap on.
    library.bind<RoomMirror>("meter_device_mirror", {
                                                        .done = &Vars::run1_hitted,
                                                        .details = {{"meter", &Vars::yellow_hitted},
                                                                    {"wire", &Vars::run_hitted},
                                                                    {"cap", unless(&Vars::run_hitted)},
                                                                    {"cap_off", &Vars::run_hitted}},
                                                    });

    // The level's record keeps just `puzzlesolved6` of this puzzle, not where the tiles stand, so
    // a game loaded halfway through starts from the first layout. On solving, ColourTiles sets the
    // flag and advances the content after 300ms, towards the book at "end".
    library.bind<Content>(
        "colour_tiles", {
                            {1, CoverClip{&Vars::open5}},
                            {2, ColourTiles{&Vars::puzzlesolved6}},
                            {"end", PickupSpot{Item::book, &Vars::book_taken, {hideAtOnce, retireAndClose}}},
                        });
    // `open5`, `puzzlesolved6` and `book_taken` are set in this order, so the room goes from
    // covered to opened, solved and finally empty.
    library.bind<RoomMirror>("colour_tiles_mirror", {
                                                        .done = &Vars::puzzlesolved6,
                                                        .taken = &Vars::book_taken,
                                                        .details = {{"opened", &Vars::open5}},
                                                    });
}

}  // namespace sevenlock::level2
