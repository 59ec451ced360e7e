// What the examine panel shows.

#include "levels/level2/rooms.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level2 {

// Binds the contents of the three items that can be examined. In the envelope and the case, the
// find takes the place of its container.
void bindItemViews(Library& library) {
    library.bind<InspectView>(
        "envelope_view",
        {
            {1, CoverClip{&Vars::open1}},
            {2, PickupSpot{Item::slide, &Vars::paper1_taken, replaceExamined(Item::envelope)}},
        });
    // The book comes from the colour tiles in the study; `try_taken` then ends the case's holding
    // and starts the spanner's.
    library.bind<InspectView>(
        "case_view",
        {
            {1, UseTarget{Item::book, &Vars::jet_hitted}},
            {"end", PickupSpot{Item::spanner, &Vars::try_taken, replaceExamined(Item::lockedCase)}},
        });
    library.bind<InspectView>("card_view", {{1, ClueMarker{&Vars::seen_2}}});
}

}  // namespace sevenlock::level2
