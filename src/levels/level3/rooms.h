#pragma once

#include "levels/level3/state.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/condition.h"

namespace sevenlock::level3 {

void bindWorkshop(Library& library);
void bindBoilerRoom(Library& library);
void bindAttic(Library& library);
void bindPanels(Library& library);

/// Close-ups open and close at once, and a retired one stays as it is until the player steps back.
inline const HotspotContainer::Config instantCloseUps{.opening = HotspotContainer::Opening::atOnce,
                                                      .retiring = HotspotContainer::Retiring::waitsForClose};

/// Retires the close-up's hotspot once nothing is left to take there.
Action retireWhen(Condition allTaken);

/// What the workshop's and the attic's marble run each remember, and where they lead.
struct MarbleRun {
    Flag loaded;
    Flag carried;
    Flag released;
    int ladder = 0;        ///< The hotspot that the marble rolls to.
    bool grabbed = false;  ///< The first handle comes to the finger as it is pressed.
};
/// Slide a handle to the right, put in a marble, slide it to the left and press the button.
void bindMarbleRun(Library& library, const std::string& symbol, const MarbleRun& flags);

/// Decoration that plays once as it appears. It has no state and leaves the input gate alone.
class Flourish : public Clip {
    void onFrame(int frame) override;
};

}  // namespace sevenlock::level3
