#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock {

/// Buttons `m1`, `m2`, … to be pressed in one order. Each dips for a moment, with the input gate closed.
/// A wrong press is never forgotten: the player steps back and opens the close-up again.
struct SequenceLock {
    std::string answer;  ///< The names of the buttons, joined: "m1m2m2".
    Condition needs;     ///< As a rule, that the clue has been seen.
    bool waits = false;  ///< Until `needs` holds the buttons do not even move.
    Flag solved;
    Action onSolve;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content);

    void press(Content& content, Clip& button);
    void compare(Content& content) const;

    std::string entry;
};

}  // namespace sevenlock
