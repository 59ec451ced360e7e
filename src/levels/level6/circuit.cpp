/*
 * Sets up a swap puzzle of coils on a fixed route and, after a swap, repaints which coils carry
 * power. One pass over the tiles lights route coils until it meets a blank route tile; coils after
 * that, or off the route, show unlit.
 */
#include "levels/level6/circuit.h"

#include <algorithm>
#include <array>

namespace sevenlock::level6 {
namespace {

// A tile's frames.
constexpr int blank = 1;
constexpr int coil = 2;
constexpr int live = 3;

constexpr std::array route{1, 4, 7, 9, 10, 11, 13, 16, 18, 19, 23, 24, 26};

void spreadPower(Content& board, Clip& /*first*/, Clip& /*second*/) {
    bool powered = true;
    for (Clip* tile : board.series("m")) {
        const bool onRoute = std::ranges::count(route, tile->number()) > 0;
        if (tile->currentFrame() != blank) {
            tile->gotoAndStop(onRoute && powered ? live : coil);
        } else if (onRoute) {
            // In the starting layout tile 4 is blank, so tile 1 alone is live and the coil on tile
            // 7 stays dark.
            powered = false;
        }
    }
}

}  // namespace

TileSwapPuzzle circuitPuzzle(Flag solved) {
    // Sized by the last route cell, 26, so `route` must stay in ascending order. Cells off the
    // route keep 0.
    std::vector<int> goal(route.back());
    for (const int cell : route) goal[cell - 1] = live;
    return {
        .startPieces = {3, 1, 2, 1, 2, 1, 2, 1, 1,  //
                        1, 2, 1, 2, 2, 1, 2, 1, 2,  //
                        1, 2, 2, 2, 1, 1, 1, 1, 2},
        .goal = goal,
        .partners = rowNeighbours(9),
        .solved = solved,
        .glow = {.colour = 0xFFFF00, .blur = 4, .strength = 3},
        .admits = [](const Clip& tile) { return tile.number() != route.front(); },
        .onSwap = spreadPower,
    };
}

}  // namespace sevenlock::level6
