// What the examine panel shows.

#include "levels/level4/rooms.h"
#include "levels/level4/stations.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level4 {
namespace {

// Brings the bottle in the item strip to full opacity. Two views call it one frame before their
// end.
void showBottle(Content& content) {
    content.level().itemClip(Item::bottle).setAlpha(1);
}

}  // namespace

void bindItemViews(Library& library) {
    // The rod turns the bob into the pendulum. Taking the pendulum drops the bob, and std_taken is
    // the flag that ends the bob's holding too.
    library.bind<InspectView>("bob_view",
                              {
                                  {1, UseTarget{Item::rod, &Vars::std_hitted}},
                                  {nextToLastFrame, Cue{showBottle}},
                                  {"end", PickupSpot{Item::pendulum, &Vars::std_taken, dropItem(Item::bob)}},
                              });
    // open12 lets the owl tiles be played.
    library.bind<InspectView>("book_view", {{1, CoverClip{&Vars::open12}}});
    // pen_hitted lets the lamp room's grid be played.
    library.bind<InspectView>("paper_view", {
                                                {1, UseTarget{Item::pen, &Vars::pen_hitted}},
                                                {nextToLastFrame, Cue{showBottle}},
                                            });
}

}  // namespace sevenlock::level4
