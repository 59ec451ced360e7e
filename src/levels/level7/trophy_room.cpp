// The trophy room.

#include "levels/level7/rooms.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/socket_set.h"

namespace sevenlock::level7 {

// The flag that goes with an item does not always share its name: here `liver_taken` goes with the
// lever, and below `yellow_taken` with the blowtorch and `dass_taken` with the red key.
void bindTrophyRoom(Library& library) {
    library.bind<Content>("lever_spot", looseItem(Item::lever, &Vars::liver_taken));

    // `bullet3_hitted` serves both as a socket's own flag and as the one for the whole set, and
    // the mirror below uses it in both roles too. The blowtorch taken here is wanted by the
    // workshop's locker.
    library.bind<Content>(
        "showcase",
        {
            {1, SocketSet{.sockets = socketsFor(Item::bullet, {&Vars::bullet1_hitted, &Vars::bullet2_hitted,
                                                               &Vars::bullet3_hitted}),
                          .allFilled = &Vars::bullet3_hitted,
                          .area = "mc1"}},
            {"end", PickupSpot{Item::blowtorch, &Vars::yellow_taken, {hideAtOnce, retireCloseUp}}},
        });
    library.bind<RoomMirror>("showcase_mirror", {
                                                    .done = &Vars::bullet3_hitted,
                                                    .taken = &Vars::yellow_taken,
                                                    .details = {{"b1", &Vars::bullet1_hitted},
                                                                {"b2", &Vars::bullet2_hitted},
                                                                {"b3", &Vars::bullet3_hitted}},
                                                });

    // Solved when `d1` shows frame 2 and `d2` frame 9 at a tap made with `open24` set. A tap only
    // moves a dial forward, so one that has passed its answer cannot be tapped back. The hotspot
    // is retired at the solve because the prize is not in here: the reveal closes the close-up,
    // and the red key lies in the mirror.
    library.bind<Content>("booster", {
                                         {1, CoverClip{}},
                                         {2, DialLock{.answer = {2, 9},
                                                      .needs = &Vars::open24,
                                                      .solved = &Vars::puzzlesolved7,
                                                      .onSolve = retireCloseUp,
                                                      .pause = 0ms}},
                                         {nextToLastFrame, Cue{closeCloseUp}},
                                     });
    library.bind<Content>("booster_mirror", {
                                                {1, WaitFor{&Vars::puzzlesolved7}},
                                                {"end", PickupSpot{Item::redKey, &Vars::dass_taken}},
                                            });

    // The answer 6, 3, 5, 7 is read from `d1` to `d4`, and counts only with `open21`, the flag of
    // the veranda's lightbox. The hotspot outlives the solve, since the weight must still be taken
    // inside. Its pick-up first retires hotspot 2 of `MArr7`, then the safe's own.
    library.bind<Content>(
        "safe",
        {
            {1, CoverClip{}},
            {2, DialLock{.answer = {6, 3, 5, 7},
                         .needs = &Vars::open21,
                         .solved = &Vars::puzzlesolved6,
                         .pause = 0ms}},
            {"end",
             PickupSpot{Item::weight, &Vars::live_taken, {retireHotspot(&Vars::MArr7, 2), retireCloseUp}}},
        });
    library.bind<RoomMirror>("safe_mirror", {&Vars::puzzlesolved6, &Vars::live_taken});
}

}  // namespace sevenlock::level7
