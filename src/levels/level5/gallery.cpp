// The gallery.

#include "levels/level5/rooms.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/socket_set.h"

namespace sevenlock::level5 {

// Progress passes through this room to others by flags: the clock lock opens the way to the
// cellar's locker, and the window to the attic's mosaic. In return, the guardians wait for the
// attic's alarm eye to be painted.
void bindGallery(Library& library) {
    bindRoom(library, "room_f2");

    // It holds no item, only the things to count for the cellar's locker.
    library.bind<Content>("clock_lock", {
                                            {1, CoverClip{}},
                                            {2, DialLock{.answer = {6, 2, 9, 11},
                                                         .needs = &Vars::seen_4,
                                                         .solved = &Vars::puzzlesolved6,
                                                         .onSolve = retireHotspot(&Vars::MArr6, 1)}},
                                        });
    // One flag is enough, as there is no pickup inside to show as taken.
    library.bind<RoomMirror>("clock_lock_mirror", {&Vars::puzzlesolved6});

    // A press opens the cover and open16 remembers it. The sockets then take heads only once
    // spray_hitted is set. The fourth head sets all_head, in whatever order they were placed, and
    // the ring can be taken at the end. The hotspot retired on the way, entry 3 of MArr5, belongs
    // to the attic's list.
    library.bind<Content>("guardians", {
                                           {1, CoverClip{.open = &Vars::open16, .opensOn = Event::press}},
                                           {2, SocketSet{.sockets = {{Item::owl, &Vars::head1_hitted},
                                                                     {Item::cat, &Vars::head2_hitted},
                                                                     {Item::fox, &Vars::head3_hitted},
                                                                     {Item::hare, &Vars::head4_hitted}},
                                                         .needs = &Vars::spray_hitted,
                                                         .allFilled = &Vars::all_head,
                                                         .onFull = retireHotspot(&Vars::MArr5, 3),
                                                         .area = "mc1",
                                                         .stem = "d"}},
                                           {"end", PickupSpot{Item::ring, &Vars::ring_taken, retireCloseUp}},
                                       });
    // The bound of 4 must match the number of sockets above, since each has its own animation,
    // from guardian_socket1 to guardian_socket4.
    for (int k = 1; k <= 4; ++k) library.bind<SocketAnimation>(numbered("guardian_socket", k));
    library.bind<RoomMirror>("guardian_alarm", {&Vars::spray_hitted});
    // The beams give way to the lids on the same flag, so the two are never shown together. The
    // details s1 to s4 follow the heads' flags and not the order of taking: the owl is taken as
    // dts4 but placed as head1, and the hare is taken as dts1 but placed as head4.
    library.bind<RoomMirror>("guardians_mirror", {
                                                     .done = &Vars::all_head,
                                                     .taken = &Vars::ring_taken,
                                                     .details = {{"cover", unless(&Vars::open16)},
                                                                 {"beams", unless(&Vars::spray_hitted)},
                                                                 {"lids", &Vars::spray_hitted},
                                                                 {"s1", &Vars::head1_hitted},
                                                                 {"s2", &Vars::head2_hitted},
                                                                 {"s3", &Vars::head3_hitted},
                                                                 {"s4", &Vars::head4_hitted}},
                                                 });

    // The mosaic cannot be solved until this marker is set, even if its pieces already lie right.
    library.bind<Content>("peacock_window", {{1, ClueMarker{&Vars::seen_8}}});
}

}  // namespace sevenlock::level5
