#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock::level3 {

/// The indicator `man` shows four figures in turn, two for the button `d1` and two for `d2`. The buttons take
/// turns, each on a figure of its own; a good press lights the next mark `s<k>`, and any other puts all out
/// and flashes the light `buzz`, as does a press while the buttons are dead. Each button plays from frame 2
/// as it is pressed.
struct TimingPuzzle {
    Condition needs;  ///< Until it holds the buttons are dead.
    Flag solved;
    Action onSolve;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content);

    void checks(Content& content, int button);  ///< Judges a press.
    void reset(Content& content);

    int count = 0;  ///< Good presses in a row.
    int lastButton = 0;
};

}  // namespace sevenlock::level3
