#pragma once

#include <array>

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock::level3 {

/// Two gauges `d1` and `d2`. The button `a1` raises both, and `a2` lowers the first.
struct GaugeLock {
    std::array<int, 2> answer{};
    Condition needs;
    Flag solved;
    Action onSolve;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content) const;

    void checks(Content& content) const;  ///< Compares the gauges with the answer.
};

}  // namespace sevenlock::level3
