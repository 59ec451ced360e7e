// The ice cellar.

#include "levels/level7/rooms.h"
#include "levels/patterns/room_mirror.h"

namespace sevenlock::level7 {

// Each config ties a frame, by number or label, to the step that is armed there. The flags are
// shared with the item table in level.cpp: god_hitted ends the red key's hold and nife_hitted the
// knife's.
void bindIceCellar(Library& library) {
    library.bind<Content>("bullet1_spot", {{1, PickupSpot{Item::bullet, &Vars::bullet1_taken}}});

    library.bind<Content>("rescue", {
                                        {1, UseTarget{Item::redKey, &Vars::god_hitted}},
                                        {"s1", CoverClip{&Vars::open26}},
                                        {"end", PickupSpot{Item::card, &Vars::car_taken, retireCloseUp}},
                                    });
    // The box counts as done only at open26, so the room has a state in between. With god_hitted
    // set and open26 clear, "door" is off and "unlocked" is on; the two details are exact
    // opposites.
    library.bind<RoomMirror>("rescue_mirror", {
                                                  .done = &Vars::open26,
                                                  .taken = &Vars::car_taken,
                                                  .details = {{"door", unless(&Vars::god_hitted)},
                                                              {"unlocked", &Vars::god_hitted}},
                                              });

    library.bind<Content>("rucksack", {
                                          {1, UseTarget{Item::knife, &Vars::nife_hitted}},
                                          {"end", PickupSpot{Item::phone, &Vars::phone_taken, retireCloseUp}},
                                      });
    // There is no cover to lift here, so the knife's own flag marks the rucksack as done.
    library.bind<RoomMirror>("rucksack_mirror", {&Vars::nife_hitted, &Vars::phone_taken});
}

}  // namespace sevenlock::level7
