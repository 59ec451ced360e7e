// The lounge.

#include "levels/level1/rooms.h"
#include "levels/level1/scanner.h"
#include "levels/patterns/sequence_lock.h"

namespace sevenlock::level1 {

// The Content clips get steps keyed by a frame number or label: covers, sockets and locks stand on
// the early frames, and reward() puts the pick-up on the last one. Progress is kept in the flags
// passed in, so two spots given the same flag would open or empty together.
void bindLounge(Library& library) {
    library.bind<Content>("pack_spot", {reward("s1", Item::pack, &Vars::pack_taken)});
    library.bind<Content>("gem_spot", {reward("pt", Item::blue, &Vars::blue_taken4)});
    library.bind<Content>("cushion", hidingAGem(&Vars::pillow_clicked1, &Vars::blue_taken2));
    library.bind<Content>("long_bag", {
                                          {1, CoverClip{&Vars::longbag_clicked, "w1"}},
                                          reward("s2", Item::mobile, &Vars::mobile_taken),
                                      });

    library.bind<Scanner>("wardrobe");
    // Takes a single flag, which Scanner::tapCradle sets as the phone goes onto the cradle, before
    // the scan is done.
    library.bind<RoomMirror>("wardrobe_mirror", {&Vars::mobile_hitted});

    library.bind<Content>("galley", {
                                        {1, CoverClip{&Vars::doorClicked, "w1"}},
                                        {"s1", WaitFor{&Vars::knife_taken}},
                                    });
    // Runs when the knife is taken and moves the clip around the box on from `s1`, where it waits
    // for `knife_taken`. The result of enclosing() is used unchecked, so the knife box must stay
    // nested in another Content.
    const auto shutGalley = [](Content& box) { box.enclosing<Content>()->advance(); };
    library.bind<Content>("knife_box", {
                                           {1, CoverClip{&Vars::packClicked, "w1"}},
                                           reward("s2", Item::knife, &Vars::knife_taken, shutGalley),
                                       });

    // Eleven angles for the pipes `p1` to `p11`, whose answer is 0 throughout. At 90 degrees a
    // turn, a pipe starting at 90 needs three turns to come full circle and one starting at 180
    // needs two. Level1::enterRoom sets `blocks_seen` on reaching `f8`.
    library.bind<Content>(
        "pipes", {
                     {1, PipeLock{.startAngles = {90, 180, 90, 180, 90, 180, 180, 90, 90, 180, 90},
                                  .lock = {.needs = &Vars::blocks_seen, .solved = &Vars::blocks_used}}},
                     reward("s2", Item::paper2, &Vars::paper2_taken),
                 });
    library.bind<RoomMirror>("pipes_mirror", {&Vars::blocks_used, &Vars::paper2_taken});

    // Two obstacles in a row: the four balls open the way to the sequence, six presses on `m1` and
    // `m2`. The sequence needs `dir_seen`, which the wardrobe's photograph sets.
    library.bind<Content>("golf", {
                                      {1, socketsOfStack(Item::ball,
                                                         {&Vars::ball_hitted1, &Vars::ball_hitted2,
                                                          &Vars::ball_hitted3, &Vars::ball_hitted4},
                                                         &Vars::all_ball_hitted)},
                                      {2, SequenceLock{.answer = "m1m2m2m1m2m1",
                                                       .needs = &Vars::dir_seen,
                                                       .solved = &Vars::dir_used,
                                                       .sound = "numtext",
                                                       .look = playButton,
                                                       .forgets = Forgets::atOnce}},
                                      reward("s1", Item::handbag, &Vars::handbag_taken),
                                  });
    // Balls can be placed a few at a time, so each has its own detail here. `done` is the
    // sequence's flag and not `all_ball_hitted`, because filling the sockets is only the first
    // half.
    library.bind<RoomMirror>("golf_mirror", {
                                                .done = &Vars::dir_used,
                                                .taken = &Vars::handbag_taken,
                                                .details = {{"b1", &Vars::ball_hitted1},
                                                            {"b2", &Vars::ball_hitted2},
                                                            {"b3", &Vars::ball_hitted3},
                                                            {"b4", &Vars::ball_hitted4}},
                                            });
}

}  // namespace sevenlock::level1
