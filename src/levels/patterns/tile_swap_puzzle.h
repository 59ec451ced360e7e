#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock {

/// Whether the tile chosen first may change places with a second. Tiles are numbered from 1, row by row.
using Partners = std::function<bool(const Clip& first, const Clip& second)>;

/// The tiles to the left and right, in rows of `columns`.
Partners rowNeighbours(int columns);
/// Those, and the tiles above and below.
Partners gridNeighbours(int columns);
/// One list for each tile.
Partners partnerTable(std::vector<std::vector<int>> nextArr);

/// A picture cut into tiles `m1`, `m2`, …, whose frames are its pieces. Tap a tile, then a partner: the two
/// slide to each other's place, and then go home showing each other's piece.
struct TileSwapPuzzle {
    std::vector<int> startPieces;  ///< The piece that each tile starts with.
    std::vector<int> goal;         ///< The piece that each must show. 0 for any.
    Partners partners;             ///< None: any two tiles.
    int gap = 0;  ///< The piece that is an empty cell, if any. One tap then slides a partner into it.
    Condition needs;
    Flag solved;
    Action onSolve;
    Time pause = 0ms;  ///< Between the solve and the reveal, with the input gate closed.
    Time slide = 400ms;
    Glow glow = {.colour = 0xFFFFFF, .blur = 3, .strength = 3};
    bool closesGate = true;  ///< While two tiles slide.
    bool unchooses = false;  ///< A second tap on the chosen tile lets it go.
    /// Sees every tap first, and gives false to keep it for itself.
    std::function<bool(Clip& tile)> admits;
    /// Runs after every exchange, before the tiles are compared with the goal.
    std::function<void(Content&, Clip& first, Clip& second)> onSwap;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content);

    void tapTile(Content& content, Clip& tile);  ///< A tile was tapped.
    bool arePartners(const Clip& first, const Clip& second) const;
    void exchange(Content& content, Clip& first, Clip& second);
    void finishSlide(Content& content, Clip& first, Clip& second);  ///< Two tiles have finished sliding.
    void checkTiles(Content& content) const;                        ///< Compares the tiles with the goal.

    Handle<> chosen;  ///< The tile chosen first.
    bool sliding = false;
};

}  // namespace sevenlock
