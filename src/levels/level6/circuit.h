#pragma once

#include "levels/patterns/tile_swap_puzzle.h"

namespace sevenlock::level6 {

/// The grow lamps' circuit: three rows of nine tiles, whose coils must be brought onto a route. Power runs
/// along it from the source `m1` as far as the first gap.
TileSwapPuzzle circuitPuzzle(Flag solved);

}  // namespace sevenlock::level6
