#pragma once

#include "levels/patterns/content.h"

namespace sevenlock {

/// A handle that is dragged sideways until it touches its mark, which may lie to its left or to its right.
/// It never leaves the way between its start and the mark, however fast the pointer, and stays where it is
/// let go.
struct DragSlider {
    std::string handle = "mc";  ///< Drawn around (0, 0).
    std::string mark = "ss";
    Flag reached;  ///< Without one the handle is back at its start at every showing.
    Action onReach;
    bool movesBack = false;  ///< Otherwise it only ever gets nearer to the mark.
    Time pause = 200ms;      ///< Between the mark and the next step.

    bool done(const Level& level) const { return level.isSet(reached); }
    void arm(Content& content) const;

    void dragHandle(Content& content, double start) const;  ///< The pointer moved with the handle held.
};

}  // namespace sevenlock
