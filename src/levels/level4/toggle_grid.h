#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock::level4 {

/// Cells `d1`, `d2`, … that light at a tap and stay lit. Each pattern in turn, once shown, lights its lamp
/// `r1`, `r2`, … and clears the cells.
struct ToggleGrid {
    std::vector<std::string> patterns;  ///< A letter for each cell: 'x' lit, '.' dark, '?' either.
    Condition needs;
    Flag solved;
    Action onSolve;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content);

    void tapCell(Content& content, Clip& cell);  ///< A cell was tapped.

    int gcount = 0;  ///< The patterns accepted in this showing.
};

}  // namespace sevenlock::level4
