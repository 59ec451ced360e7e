// The workshop, and its gate to the ice cellar.

#include "levels/level7/rooms.h"
#include "levels/patterns/passage_button.h"
#include "levels/patterns/room_mirror.h"

namespace sevenlock::level7 {

// The chain runs through other rooms as well: the drain needs the veranda's magnet, the locker the
// trophy room's blowtorch, and the pulleys the two ropes from the veranda's bench.
void bindWorkshop(Library& library) {
    library.bind<Content>("wheel_spot", looseItem(Item::wheel, &Vars::ddd_taken));
    // `bullet3_taken` goes with picking the bullet up here; `bullet3_hitted`, in the trophy room,
    // goes with the showcase's sockets.
    library.bind<Content>("bullet3_spot", {{1, PickupSpot{Item::bullet, &Vars::bullet3_taken}}});

    library.bind<Content>("drain", {
                                       {1, UseTarget{Item::magnet, &Vars::love_hitted, "mc"}},
                                       {"end", PickupSpot{Item::lighter, &Vars::ss_taken}},
                                   });

    library.bind<Content>(
        "cuckoo",
        {
            {1, UseTarget{.item = Item::clockKey, .used = &Vars::button1_hitted, .onUse = retireCloseUp}},
            {nextToLastFrame, Cue{closeCloseUp}},
        });
    // `gotoAndStop` leaves the mirror not playing, so arriving on frame 3 does not count as part
    // of a reveal and the input gate is left alone.
    const auto passTheCloseUp = [](Content& mirror) { mirror.gotoAndStop(3); };
    library.bind<Content>("cuckoo_mirror",
                          {
                              {1, StateAnimation{&Vars::button1_hitted, &Vars::open18, passTheCloseUp}},
                              {"end", PickupSpot{Item::coin, &Vars::coin_taken}},
                          });

    library.bind<Content>("locker", {
                                        {1, CoverClip{}},
                                        {2, UseTarget{Item::blowtorch, &Vars::fire_hitted}},
                                        {"end", PickupSpot{Item::grip, &Vars::hany_taken, retireCloseUp}},
                                    });
    library.bind<RoomMirror>("locker_mirror", {&Vars::fire_hitted, &Vars::hany_taken});

    // The order is fixed, because each target is armed only on its own frame: green glass, red
    // rope, blue glass, yellow rope. With the first two steps done, a reopened close-up takes the
    // later one, `s1`, and goes to the next rest, `s3`, where the blue glass is wanted. Only the
    // last use retires the hotspot, so the player can leave to look for the missing items.
    library.bind<Content>("pulleys", {
                                         {1, UseTarget{Item::greenGlass, &Vars::fm1_hitted, "mc"}},
                                         {"s1", UseTarget{Item::redRope, &Vars::fm2_hitted, "mc1"}},
                                         {"s3", UseTarget{Item::blueGlass, &Vars::fm3_hitted, "mc2"}},
                                         {"s5", UseTarget{.item = Item::yellowRope,
                                                          .used = &Vars::fm4_hitted,
                                                          .area = "mc3",
                                                          .onUse = retireCloseUp}},
                                         {nextToLastFrame, Cue{closeAndPlay("gate")}},
                                     });
    // There is no detail for the yellow rope: its flag, `fm4_hitted`, is the one that makes the
    // whole mirror done.
    library.bind<RoomMirror>("pulleys_mirror", {
                                                   .done = &Vars::fm4_hitted,
                                                   .details = {{"round", &Vars::fm1_hitted},
                                                               {"red", &Vars::fm2_hitted},
                                                               {"pointed", &Vars::fm3_hitted}},
                                               });
    // The Cue sets `open19` on entering frame 2, so the flag is recorded as the animation starts
    // and not when it ends, even if another clip plays the gate from there. The passage button is
    // armed only on the last frame.
    library.bind<Content>("gate", {
                                      {1, StateAnimation{&Vars::fm4_hitted, &Vars::open19}},
                                      {2, Cue{setFlag(&Vars::open19)}},
                                      {"end", PassageButton{"f8", "dr"}},
                                  });
}

}  // namespace sevenlock::level7
