#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock {

/// A door or hatch that leads straight to another room. It is silent, and the selected item stays selected.
struct PassageButton {
    std::string room;
    std::string area = "mc";
    Condition needs;
    Time delay = 0ms;  ///< From the click to the move, with the input gate closed.
    Action onLeave;

    void arm(Content& content) const;
};

}  // namespace sevenlock
