// What the examine panel shows.

#include "levels/level1/rooms.h"
#include "levels/patterns/state_animation.h"

namespace sevenlock::level1 {

// Binds the symbols of the examine panel to their behaviour. The views depend on one another
// through shared fields of Vars and through items: the handbag yields the pendrive that the laptop
// takes, and the laptop's last frame marks the colors that the suitcase lock needs. Changing a
// field in one view can therefore block another.
void bindItemViews(Library& library) {
    // Builds the action that goes with a reward: it closes the panel and drops the item that was
    // being examined, so the container is given up for what it held. For the bag, taking the card
    // drops Item::bag. The number is passed to dropItem() while the views are being bound, so
    // nothing refers to the local parameter later.
    const auto inExchangeFor = [](int examined) -> Action {
        return {[](Content& view) { levelOf(view).closePanelSoon(); }, dropItem(examined)};
    };

    // The cord mirrors knife_hitted1, the same field that the knife cut in bag_view is given. Both
    // must name one field for the two to agree.
    library.bind<RoomMirror>("bag_cord", {&Vars::knife_hitted1});
    library.bind<InspectView>("bag_view",
                              {
                                  {1, knifeCut(&Vars::knife_hitted1)},
                                  {18, Cue{showKnife}},
                                  reward("s2", Item::card, &Vars::card_taken, inExchangeFor(Item::bag)),
                              });
    library.bind<InspectView>(
        "handbag_view", {
                            {1, CoverClip{&Vars::handbag_clicked, "w1"}},
                            reward("s2", Item::pendrive, &Vars::pendrive_taken, inExchangeFor(Item::handbag)),
                        });
    // The ball has a field of its own, ball_taken3, so taking it is recorded apart from the cup
    // having been opened, which is cup_clicked.
    library.bind<InspectView>("cup_view",
                              {
                                  {1, CoverClip{&Vars::cup_clicked, "w1"}},
                                  reward("pt", Item::ball, &Vars::ball_taken3, inExchangeFor(Item::cup)),
                              });

    // The clue is marked on the clip's last frame, not on opening, so a player who has not
    // uncovered the paper is not credited with having seen it.
    library.bind<InspectView>("paper2_view", {
                                                 {1, CoverClip{&Vars::paperClicked2, "w1"}},
                                                 {lastFrameOfClip, ClueMarker{&Vars::num_5214_seen}},
                                             });
    // password_seen, marked at the end of this view, is what the password lock of the laptop names
    // as its need.
    library.bind<InspectView>("paper1_view", {
                                                 {1, CoverClip{&Vars::paperClicked1, "w1"}},
                                                 {lastFrameOfClip, ClueMarker{&Vars::password_seen}},
                                             });
    // These two views have no cover, so their clues count as seen from the first frame.
    library.bind<InspectView>("pack_view", {{1, ClueMarker{&Vars::num_7158_seen}}});
    library.bind<InspectView>("aero_view", {{1, ClueMarker{&Vars::aero_seen}}});

    // The stages follow one another: lifting the cover, the password, the pendrive, and the colors
    // on the last frame. The lock is tied to password_seen from paper1_view, and solving it drops
    // that paper, which has then served its purpose. The pendrive has to come from handbag_view
    // first.
    library.bind<InspectView>("laptop_view",
                              {
                                  {1, CoverClip{&Vars::laptop_Clicked, "w1"}},
                                  {"s1", PasswordLock{.answer = "brondalwicke",
                                                      .needs = &Vars::password_seen,
                                                      .typed = &Vars::passcorrect,
                                                      .solved = &Vars::password_used,
                                                      .onSolve = dropItem(Item::paper1)}},
                                  {"s2", UseTarget{Item::pendrive, &Vars::pendrive_hitted, "w2"}},
                                  {lastFrameOfClip, ClueMarker{&Vars::colors_seen}},
                              });
    library.bind<PlainAnimation>("laptop_code", {{1, StateAnimation{.trigger = Condition()}}});

    // The dials must read 2, 5, 1, 3, 6, 4 in that order, and the lock names colors_seen as its
    // need, which is marked at the end of laptop_view. Solving it drops the laptop, so nothing
    // after this point may need that item. Taking the parachute then drops the suitcase and closes
    // the panel.
    library.bind<InspectView>("suitcase_view", {
                                                   {1, DialLock{.answer = {2, 5, 1, 3, 6, 4},
                                                                .needs = &Vars::colors_seen,
                                                                .solved = &Vars::colors_used,
                                                                .onSolve = dropItem(Item::laptop),
                                                                .pause = 0ms,
                                                                .sound = ""}},
                                                   reward("s2", Item::parachute, &Vars::parachute_taken,
                                                          inExchangeFor(Item::suitcase)),
                                               });
}

}  // namespace sevenlock::level1
