// The rear bay, with the hatch.

#include "levels/level1/rooms.h"

namespace sevenlock::level1 {

// Three dial locks and the hatch. Each lock stands on frame 1 of its clip with the reward on the
// last frame, and its mirror is given the same solved and taken flags, so a renamed or swapped
// flag must change in both places.
void bindRearBay(Library& library) {
    // The answers are signed whole degrees for `r1` to `r3`, in the form turningBy reads them from
    // the clip, and must be multiples of 45 away from the starting angles to be reachable.
    library.bind<Content>("compasses", {
                                           {1, ticking({.answer = {90, -45, 45},
                                                        .solved = &Vars::circle_solved,
                                                        .stem = "r",
                                                        .kind = turningBy(45)})},
                                           reward("s2", Item::paper1, &Vars::paper1_taken),
                                       });
    library.bind<RoomMirror>("compasses_mirror", {&Vars::circle_solved, &Vars::paper1_taken});

    // Steps through frames 1 to 10 and round again: frame 9 gives 9 % 10 + 1 = 10, and frame 10
    // gives 0 + 1 = 1.
    const DialKind wraps{.step = [](Clip& counter) { counter.gotoAndStop(counter.currentFrame() % 10 + 1); }};
    // The answer lists frames, one above the digits: 7, 1, 5, 8 become 8, 2, 6, 9. Solving also
    // drops the card pack, matching its entry in `takes`.
    library.bind<Content>("casino", {
                                        {1, ticking({.answer = {8, 2, 6, 9},
                                                     .needs = &Vars::num_7158_seen,
                                                     .solved = &Vars::num_7158_used,
                                                     .onSolve = dropItem(Item::pack),
                                                     .kind = wraps})},
                                        reward("pt", Item::ball, &Vars::ball_taken1),
                                    });
    library.bind<RoomMirror>("casino_mirror", {&Vars::num_7158_used, &Vars::ball_taken1});

    // The cue puts `r4` at -90, which is already its answer, the fourth in the list.
    library.bind<Content>("tiles", {
                                       {1, Cue{[](Content& tiles) { tiles.child("r4").setRotation(-90); }}},
                                       {1, ticking({.answer = {180, -90, 90, -90, 90, -90},
                                                    .solved = &Vars::rotaion_solved,
                                                    .stem = "r",
                                                    .kind = turningBy(90)})},
                                       reward("pt", Item::ball, &Vars::ball_taken4),
                                   });
    library.bind<RoomMirror>("tiles_mirror", {&Vars::rotaion_solved, &Vars::ball_taken4});

    // Does nothing while the parachute is still missing; finishClosingPanel or enterRoom then
    // leads to the escape later.
    const auto jumpIfReady = [](Content& hatch) {
        if (levelOf(hatch).won()) levelOf(hatch).goToEscape();
    };
    // The hatch takes a second and a half to swing open, time enough to decode the escape.
    const auto aimAtTheSky = [](Content& hatch) {
        if (levelOf(hatch).won()) levelOf(hatch).leadToEscape(hatch);
    };
    library.bind<Content>("hatch", {
                                       {1, UseTarget{Item::card, &Vars::card_hitted, "w2"}},
                                       {2, Cue{aimAtTheSky}},
                                       {nextToLastFrame, Cue{jumpIfReady}},
                                   });
}

}  // namespace sevenlock::level1
