// The gate.

#include "levels/level4/rooms.h"
#include "levels/level4/stations.h"
#include "levels/patterns/finale_clip.h"
#include "levels/patterns/nested_close_up.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/socket_set.h"

namespace sevenlock::level4 {
namespace {

// The control outside the close-up that NestedCloseUp is given for the water clock. It is looked
// up in the level by name on each call.
Clip& rightArrow(Content& content) {
    return content.level().child("Right_btn");
}

}  // namespace

void bindGate(Library& library) {
    // Frame 1 nests only while puzzlesolved4 is unset. Each socket on frame 2 takes the bottle and
    // has its own gan flag; the takes table ends the bottle with gan4_hitted.
    library.bind<Content>(
        "water_clock",
        {
            {1, OnlyIf<NestedCloseUp>{unless(&Vars::puzzlesolved4),
                                      {.backEvent = Event::press, .outerControl = rightArrow}}},
            {2, SocketSet{.sockets = socketsFor(Item::bottle, {&Vars::gan1_hitted, &Vars::gan2_hitted,
                                                               &Vars::gan3_hitted, &Vars::gan4_hitted}),
                          .area = "mc1",
                          .stem = "d"}},
        });
    // One animation for each of the four sockets, k running from 1 to 4.
    for (int k = 1; k <= 4; ++k) library.bind<SocketAnimation>(numbered("tube", k));
    library.bind<RoomMirror>("water_levels", {
                                                 .details = {{"w1", &Vars::gan1_hitted},
                                                             {"w2", &Vars::gan2_hitted},
                                                             {"w3", &Vars::gan3_hitted},
                                                             {"w4", &Vars::gan4_hitted}},
                                             });

    // The trigger, open9, is set in the cellar by exit_switch. open13 records that the clip has
    // begun.
    library.bind<FinaleClip>("finale",
                             {.trigger = &Vars::open9, .begun = &Vars::open13, .hiddenArrow = "Right_btn"});
}

}  // namespace sevenlock::level4
