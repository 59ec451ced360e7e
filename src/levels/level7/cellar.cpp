// The cellar.

#include "levels/level7/rooms.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/room_mirror.h"

namespace sevenlock::level7 {

void bindCellar(Library& library) {
    library.bind<Content>("gas_key_spot", looseItem(Item::gasKey, &Vars::wg_taken));
    library.bind<Content>("blue_glass_spot", looseItem(Item::blueGlass, &Vars::glass2_taken));
    library.bind<Content>("bullet2_spot", {{1, PickupSpot{Item::bullet, &Vars::bullet2_taken}}});
    // The hoist's lamp across the vault lights up as the switch goes home.
    const auto powerHoist = [](Content& lever) {
        // The lamp is looked up with a test, so the switch still works when `m1` has no `power` on
        // its current frame.
        if (Clip* lamp = containerOf(lever).child("m1").find("power")) lamp->show();
    };
    // `open11` reaches beyond this room: it also shows the hoist's lamp in the mirrors below and
    // releases the shutter of the hall's gas cock.
    library.bind<Content>("switch", {{1, CoverClip{&Vars::open11}}, {"end", Cue{powerHoist}}});

    // The dials need `puzzlesolved2`, and their own `puzzlesolved3` then starts the basket. This
    // cover names no flag, unlike the switch's, so nothing records that it was opened.
    library.bind<Content>("domino", {
                                        {1, CoverClip{}},
                                        {2, DialLock{.answer = {5, 3},
                                                     .needs = &Vars::puzzlesolved2,
                                                     .solved = &Vars::puzzlesolved3,
                                                     .onSolve = retireCloseUp}},
                                        {nextToLastFrame, Cue{closeAndPlay("gg")}},
                                    });
    // The hoist's lamp shows that the switch has given it power.
    library.bind<RoomMirror>("domino_mirror",
                             {.done = &Vars::puzzlesolved3, .details = {{"power", &Vars::open11}}});
    library.bind<RoomMirror>("domino_power", {&Vars::open11});
    // `puzzlesolved3` starts the basket, and frame 2 sets `open15` to mark that it has run. The
    // cutter is offered only at the end, so it can't be taken while the basket still moves.
    library.bind<Content>("basket", {
                                        {1, StateAnimation{&Vars::puzzlesolved3, &Vars::open15}},
                                        {2, Cue{setFlag(&Vars::open15)}},
                                        {"end", PickupSpot{Item::cutter, &Vars::cutter_taken}},
                                    });

    // The pick frees the axe head and the animation ends with it on offer. The close-up is retired
    // by the pickup and not by the pick, or the head would be left behind.
    library.bind<Content>("block", {
                                       {1, UseTarget{Item::icePick, &Vars::kr_hitted}},
                                       {"end", PickupSpot{Item::axeHead, &Vars::ksr_taken, retireCloseUp}},
                                   });
    // The first flag is the finished state and the second the taken one, so the block has separate
    // looks with the axe head in it and without.
    library.bind<RoomMirror>("block_mirror", {&Vars::kr_hitted, &Vars::ksr_taken});

    // The dials need `heative_hitted`, which lighting the hall's hearth sets. Solving them retires
    // the hotspot as well as the close-up, since the bulb is then picked up from the mirror and
    // not from here.
    library.bind<Content>("fusebox",
                          {
                              {1, DialLock{.answer = {5, 2, 6, 1},
                                           .needs = &Vars::heative_hitted,
                                           .solved = &Vars::puzzlesolved5,
                                           .onSolve = {retireHotspot(&Vars::MArr1, 1), retireCloseUp}}},
                              {nextToLastFrame, Cue{closeCloseUp}},
                          });
    // Waits in the room for the dials' flag, then plays to its end and offers the bulb there.
    library.bind<Content>("fusebox_mirror", {
                                                {1, WaitFor{&Vars::puzzlesolved5}},
                                                {"end", PickupSpot{Item::bulb, &Vars::pina_taken}},
                                            });
}

}  // namespace sevenlock::level7
