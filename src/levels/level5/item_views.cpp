// What the examine panel shows. A view stays open, empty, after its reward is taken.

#include "levels/level5/rooms.h"
#include "levels/patterns/keypad_lock.h"

namespace sevenlock::level5 {
namespace {

/// From now on the strip shows the coin in place of its box.
void freeCoin(Content& content) {
    // The flag keeps the change for later showings, through coin_box_look, and the next line
    // changes the clip that is in the strip now.
    content.level().set(&Vars::open28);
    content.level().itemClip(Item::coinBox).child("look").gotoAndStop(2);
}

/// The cutter has taken the claws off: the strip shows the bare band until the diamond is picked up.
void showBareBand(Content& content) {
    // This runs at frame 31 of the ring's view, partway through the cut and before the diamond can
    // be taken.
    content.level().itemClip(Item::ring).child("look").gotoAndStop(2);
}

}  // namespace

void bindItemViews(Library& library) {
    library.bind<InspectView>("card_view", {{1, ClueMarker{&Vars::seen_2}}});
    library.bind<InspectView>("brooch_view", {{1, ClueMarker{&Vars::seen_6}}});
    library.bind<InspectView>("tracing_view", {{1, ClueMarker{&Vars::seen_7}}});

    // Each cover and the keypad has its own flag, so each stage of the opening is recorded
    // separately. The keypad also depends on seen_3, from the attic's pinboard. No pickup ends
    // this view: freeCoin turns the box into the coin, under the same item number.
    library.bind<InspectView>("coin_box_view",
                              {
                                  {1, CoverClip{&Vars::open26}},
                                  {2, KeypadLock{.fields = {{"txt", "4718265039", &Vars::seen_3}},
                                                 .confirm = "but",
                                                 .cancel = "canclebtn",
                                                 .solved = &Vars::locks}},
                                  {3, CoverClip{&Vars::open27}},
                                  {"end", Cue{freeCoin}},
                              });
    // The strip's looks come from the flags as well as from the cues above, so a box or ring that
    // has already been opened or cut shows as such when its clip is made anew.
    library.bind<RoomMirror>("coin_box_look", {&Vars::open28});
    library.bind<RoomMirror>("ring_look", {&Vars::cutterfly_hitted});

    // The can is exchanged, not added to: taking the spray paint drops the capped can, and
    // live_taken both starts one holding and ends the other.
    library.bind<InspectView>(
        "can_view", {
                        {1, CoverClip{&Vars::open6}},
                        {"end", PickupSpot{Item::sprayPaint, &Vars::live_taken, dropItem(Item::cappedCan)}},
                    });
    // Here the cutter is spent, unlike at the glass dome, which sets keepsItem. The ring stays in
    // the strip until the diamond is taken.
    library.bind<InspectView>("ring_view",
                              {
                                  {1, UseTarget{Item::cutter, &Vars::cutterfly_hitted, "mc"}},
                                  {31, Cue{showBareBand}},
                                  {"end", PickupSpot{Item::diamond, &Vars::mond_taken, dropItem(Item::ring)}},
                              });
    // Two tools are needed in a fixed order: the tablet at frame 1, then the knife at "s2", where
    // it must be used on "mc".
    library.bind<InspectView>(
        "book_view", {
                         {1, UseTarget{Item::tablet, &Vars::tab_hitted}},
                         {"s2", UseTarget{Item::knife, &Vars::nife_hitted, "mc"}},
                         {"end", PickupSpot{Item::printingPlate, &Vars::yellow_taken, dropItem(Item::book)}},
                     });
    // The wallet is dropped as the music strip is taken, so its holding in the level's table ends
    // with paper_taken.
    library.bind<InspectView>(
        "wallet_view", {
                           {1, CoverClip{&Vars::open23}},
                           {"end", PickupSpot{Item::musicStrip, &Vars::paper_taken, dropItem(Item::wallet)}},
                       });
}

}  // namespace sevenlock::level5
