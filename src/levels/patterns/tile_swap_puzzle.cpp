/*
 * Runs a puzzle in which two tiles trade pieces. A tap leads to an exchange, which slides both
 * clips; when the slide ends their pieces are swapped, the clips go home, and the tiles are
 * compared with the goal. `chosen` and `sliding` carry the state between taps and are reset at
 * each arming. The functions at the top build the rules for which tiles may trade.
 */
#include "levels/patterns/tile_swap_puzzle.h"

#include <algorithm>
#include <cstdlib>

#include "platform/table_entry.h"

namespace sevenlock {

Partners rowNeighbours(int columns) {
    return [columns](const Clip& first, const Clip& second) {
        const int a = first.number();
        const int b = second.number();
        // The row test keeps the end of one row from touching the start of the next: with 3
        // columns, tiles 3 and 4 differ by 1 but lie in rows 0 and 1, while 4 and 5 are both in
        // row 1.
        return std::abs(a - b) == 1 && (a - 1) / columns == (b - 1) / columns;
    };
}

Partners gridNeighbours(int columns) {
    return [columns, inRow = rowNeighbours(columns)](const Clip& first, const Clip& second) {
        return std::abs(first.number() - second.number()) == columns || inRow(first, second);
    };
}

Partners partnerTable(std::vector<std::vector<int>> nextArr) {
    return [nextArr = std::move(nextArr)](const Clip& first, const Clip& second) {
        // Tile 1 has list 0. Only the first tile's list is asked, so a pair that works both ways
        // must stand in both lists; a tile without a list has no partners.
        const std::vector<int>* partners = entryOf(first, nextArr, first.number() - 1);
        return partners != nullptr && std::ranges::count(*partners, second.number()) > 0;
    };
}

void TileSwapPuzzle::arm(Content& content) {
    chosen = {};
    sliding = false;
    for (int k = 1; const int piece : startPieces) {
        Clip& tile = content.child("m", k++);
        tile.gotoAndStop(piece);
        content.onClick(tile, [this, &content, &tile] { tapTile(content, tile); });
    }
}

bool TileSwapPuzzle::arePartners(const Clip& first, const Clip& second) const {
    // A tile is never its own partner, which lets a second tap on the chosen tile reach the
    // `unchooses` branch.
    return &first != &second && (!partners || partners(first, second));
}

void TileSwapPuzzle::tapTile(Content& content, Clip& tile) {
    // With the gate left open, `sliding` is what keeps a tap from starting a second exchange over
    // the first.
    if ((admits && !admits(tile)) || sliding) return;
    if (gap != 0) {
        for (Clip* cell : content.series("m")) {
            // The empty cell is found by the piece it shows, since it moves to another tile with
            // each exchange.
            if (cell->currentFrame() == gap && arePartners(tile, *cell)) exchange(content, tile, *cell);
        }
    } else if (!chosen) {
        chosen = tile;
        tile.setGlow(glow);
    } else if (arePartners(*chosen, tile)) {
        exchange(content, *chosen, tile);
    } else if (unchooses && chosen.get() == &tile) {
        chosen = {};
        tile.setGlow(std::nullopt);
    }
}

void TileSwapPuzzle::exchange(Content& content, Clip& first, Clip& second) {
    sliding = true;
    first.setGlow(glow);
    if (gap == 0) second.setGlow(glow);
    if (closesGate) content.level().closeInputGate();
    content.tween(first, slide, {.x = second.x(), .y = second.y()});
    // Both slides last equally long, so one callback, on the second, ends the exchange.
    content.tween(second, slide, {.x = first.x(), .y = first.y()},
                  [this, &content, a = Handle(first), b = Handle(second)] {
                      if (closesGate) content.level().openInputGate();
                      if (a && b) finishSlide(content, *a, *b);
                  });
}

void TileSwapPuzzle::finishSlide(Content& content, Clip& first, Clip& second) {
    // Each clip now lies on the other's home, so trading positions takes both back. If m1 showed
    // piece 4 and m2 piece 7, m1 is home again with 7 and m2 with 4. Tile numbers thus stay tied
    // to places, which the neighbour rules and the goal rely on.
    const Point place = first.position();
    const int piece = first.currentFrame();
    first.moveTo(second.position());
    first.gotoAndStop(second.currentFrame());
    second.moveTo(place);
    second.gotoAndStop(piece);
    first.setGlow(std::nullopt);
    second.setGlow(std::nullopt);
    chosen = {};
    sliding = false;
    if (onSwap) onSwap(content, first, second);
    checkTiles(content);
}

void TileSwapPuzzle::checkTiles(Content& content) const {
    Level& level = content.level();
    // A right order reached too early is not noticed when the condition comes true later, but at
    // the next exchange or one after it that leaves the tiles right.
    if (!needs.holds(level)) return;
    for (int k = 1; const int piece : goal) {
        const int shown = content.child("m", k++).currentFrame();
        if (piece != 0 && shown != piece) return;
    }
    for (Clip* tile : content.series("m")) content.unhook(*tile);
    level.set(solved);
    onSolve(content);
    content.advanceAfterGated(pause);
}

}  // namespace sevenlock
