/*
 * Models the colour puzzle without drawing it: a tile keeps its index for good, and a swap changes
 * just the place it stands on.
 */
#include "levels/level2/colour_board.h"

#include <algorithm>
#include <cstdlib>

namespace sevenlock::level2 {

ColourBoard::ColourBoard()
    : tiles_{{
          {Colour::skyblue, Colour::green, 0},
          {Colour::red, Colour::blue, 1},
          {Colour::skyblue, Colour::blue, 8},
          {Colour::skyblue, Colour::pink, 5},
          {Colour::yellow, Colour::green, 2},
          {Colour::red, Colour::pink, 6},
          {Colour::red, Colour::green, 4},
          {Colour::yellow, Colour::blue, 3},
          {Colour::yellow, Colour::pink, 7},
      }} {}

// Tiles 1 and 6 start upright at places 1 and 4, one above the other, so their first colours
// touch; both are red, and they may swap.
bool ColourBoard::canSwap(int tile, int other) const {
    const Tile& a = tiles_[tile];
    const Tile& b = tiles_[other];
    // A distance of exactly 1 rules out diagonals and a tile paired with itself.
    if (a.turned != b.turned || std::abs(a.row() - b.row()) + std::abs(a.column() - b.column()) != 1)
        return false;
    // A quarter turn exchanges the edges, so turned tiles side by side touch with their first
    // colours.
    const bool secondsTouch = (a.row() == b.row()) != a.turned;
    return secondsTouch ? a.second == b.second : a.first == b.first;
}

void ColourBoard::swap(int tile, int other) {
    std::swap(tiles_[tile].place, tiles_[other].place);
}

bool ColourBoard::solved() const {
    return std::ranges::all_of(tiles_, [this](const Tile& a) {
        // The colours of the rows and columns may come in any order.
        return !a.turned && std::ranges::all_of(tiles_, [&](const Tile& b) {
            return (a.row() != b.row() || a.second == b.second) &&
                   (a.column() != b.column() || a.first == b.first);
        });
    });
}

}  // namespace sevenlock::level2
