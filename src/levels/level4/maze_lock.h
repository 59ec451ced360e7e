#pragma once

#include "levels/level4/maze.h"
#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock::level4 {

/// Shows a Maze on the cells `m1` to `m42`, pushed by the buttons `r1` to `r4`. Whenever it can be won, the
/// button `skp` wins it too.
struct MazeLock {
    Condition needs;
    Flag solved;
    Action onSolve;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content);

    void tapDirection(Content& content, Maze::Direction direction);  ///< A direction button was tapped.
    void checkPieces(Content& content) const;                        ///< The pieces have come to rest.
    void solve(Content& content) const;

    Maze maze;
};

}  // namespace sevenlock::level4
