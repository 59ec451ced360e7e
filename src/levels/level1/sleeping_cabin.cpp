// The sleeping cabin.

#include "levels/level1/rooms.h"

namespace sevenlock::level1 {

// Obstacles come first and rewards last, as in the other rooms. The locks differ in what they read
// from a dial: the locker and the safe compare wheel frames, the toybox compares numbers of taps.
// Locks whose clue is an item in the strip drop that item on solving, which has to agree with the
// endings listed in `takes`.
void bindSleepingCabin(Library& library) {
    library.bind<Content>("cup_spot", {reward("s2", Item::cup, &Vars::cup_taken)});
    library.bind<Content>("bowl", hidingAGem(&Vars::bowl_clicked, &Vars::blue_taken1));
    // The lounge's cushion holds `pillow_clicked1` and `blue_taken2`; the two covers must not
    // share flags.
    library.bind<Content>("pillow", hidingAGem(&Vars::pillow_clicked2, &Vars::blue_taken3));

    // A wheel's frame is one more than its digit.
    library.bind<Content>("locker", {
                                        {1, ticking({.answer = {6, 3, 2, 5},
                                                     .needs = &Vars::num_5214_seen,
                                                     .solved = &Vars::num_5214_used,
                                                     .onSolve = dropItem(Item::paper2)})},
                                        reward("s2", Item::bag, &Vars::bag_taken),
                                    });
    library.bind<RoomMirror>("locker_mirror", {&Vars::num_5214_used, &Vars::bag_taken});

    // The digits 3, 1, 6, 4, 2 become the frames 4, 2, 7, 5, 3. The clue is the photograph in the
    // wardrobe, not an item, so there is no onSolve to drop anything.
    library.bind<Content>("safe", {
                                      {1, ticking({.answer = {4, 2, 7, 5, 3},
                                                   .needs = &Vars::num_31642_seen,
                                                   .solved = &Vars::num_31642_used})},
                                      reward("s2", Item::laptop, &Vars::laptop_taken),
                                  });
    library.bind<RoomMirror>("safe_mirror", {&Vars::num_31642_used, &Vars::laptop_taken});

    // Needs all four gems: two from this cabin (bowl and pillow) and two from the lounge (cushion
    // and gem spot). No lock follows the sockets, so filling them leads straight to the suitcase.
    library.bind<Content>("trunk", {
                                       {1, socketsOfStack(Item::blue,
                                                          {&Vars::blue_hitted1, &Vars::blue_hitted2,
                                                           &Vars::blue_hitted3, &Vars::blue_hitted4},
                                                          &Vars::all_blue_hitted)},
                                       reward("s1", Item::suitcase, &Vars::suitcase_taken),
                                   });
    // `done` is `all_blue_hitted` itself, since the sockets are the whole puzzle; the details show
    // gems placed so far.
    library.bind<RoomMirror>("trunk_mirror", {
                                                 .done = &Vars::all_blue_hitted,
                                                 .taken = &Vars::suitcase_taken,
                                                 .details = {{"b1", &Vars::blue_hitted1},
                                                             {"b2", &Vars::blue_hitted2},
                                                             {"b3", &Vars::blue_hitted3},
                                                             {"b4", &Vars::blue_hitted4}},
                                             });

    // Tapping changes nothing on the dial, and the reading is the tap count handed in, whatever
    // the clip shows. The answer 1, 4, 5, 2 thus means one tap on the first dial, four on the
    // second, and so on.
    const DialKind countsTaps{.step = [](Clip&) {}, .read = [](const Clip&, int taps) { return taps; }};
    library.bind<Content>("toybox", {
                                        {1, ticking({.answer = {1, 4, 5, 2},
                                                     .needs = &Vars::aero_seen,
                                                     .solved = &Vars::aero_used,
                                                     .onSolve = dropItem(Item::aero),
                                                     .kind = countsTaps})},
                                        reward("pt", Item::ball, &Vars::ball_taken2),
                                    });
    library.bind<RoomMirror>("toybox_mirror", {&Vars::aero_used, &Vars::ball_taken2});

    // knifeCut hides the knife's strip picture when the cut starts, and frame 13 brings it back.
    // Moving or removing that frame's cue would leave the knife hidden after this cut.
    library.bind<Content>("parcel", {
                                        {1, knifeCut(&Vars::knife_hitted2)},
                                        {13, Cue{showKnife}},
                                        reward("s2", Item::aero, &Vars::aero_taken),
                                    });
    library.bind<RoomMirror>("parcel_mirror", {&Vars::knife_hitted2, &Vars::aero_taken});
}

}  // namespace sevenlock::level1
