#pragma once

#include "levels/patterns/content.h"

namespace sevenlock::level3 {

/// A sling: pull the `ball` down and let go. It flies straight up, or away from the side that it was pulled
/// to, and wins if it meets any target `d<k>`. What counts of each is its child `dd`.
struct BallThrow {
    Flag solved;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content);

    void onDraw(Content& content) const;  ///< The pointer moved with the ball held.
    void onUp(Content& content);          ///< The ball was let go.
    void flyStep(Content& content);       ///< One step of the flight.

    Point start;
    std::optional<Point> flight;  ///< Its step, while the ball flies.
};

}  // namespace sevenlock::level3
