#pragma once

#include "levels/level2/colour_board.h"
#include "levels/patterns/content.h"

namespace sevenlock::level2 {

/// The step that shows a ColourBoard: tap a tile `m<k>`, then a neighbour to swap with or `rr` to turn it.
class ColourTiles {
public:
    explicit ColourTiles(Flag solved) : solved_(solved) {}

    bool done(const Level& level) const { return level.isSet(solved_); }
    void arm(Content& content);

private:
    Clip& clipOf(int tile) const { return content_->child("m", tile + 1); }
    void tap(int tile);
    void swap(int first, int partner);
    void turn();
    void beginMove();
    void endMove();
    void deselect();

    Flag solved_;
    Content* content_ = nullptr;
    ColourBoard board_;
    std::optional<int> selected_;
    bool busy_ = false;  ///< A tile is moving, or the board is solved.
};

}  // namespace sevenlock::level2
