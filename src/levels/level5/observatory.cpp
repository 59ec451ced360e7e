// The observatory, which holds two clues.

#include "levels/level5/rooms.h"

namespace sevenlock::level5 {

void bindObservatory(Library& library) {
    bindRoom(library, "room_f8");

    library.bind<Content>("clock_shelf", {{1, ClueMarker{&Vars::seen_4}}});

    // Setting the diamond sets fly_hitted, which the shop's bag_lock needs. Solving that lock in
    // turn retires hotspot 2 of this room.
    library.bind<Content>("lantern", {{1, UseTarget{Item::diamond, &Vars::fly_hitted, "mc"}}});
    library.bind<RoomMirror>("lantern_mirror", {&Vars::fly_hitted});
}

}  // namespace sevenlock::level5
