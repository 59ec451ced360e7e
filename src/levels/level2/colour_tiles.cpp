/*
 * Turns taps into moves on the board and animates them. The first tap selects a tile; a tap on a
 * second one or on `rr` then starts a move, which changes the board at once and the clips over
 * time. Input stays shut from beginMove to endMove, which clears the selection and checks for the
 * solution.
 */
#include "levels/level2/colour_tiles.h"

namespace sevenlock::level2 {
namespace {

/// The frame of the tile symbol that shows each tile's colours.
constexpr std::array<int, ColourBoard::size> pictureFrames{3, 6, 4, 9, 1, 8, 7, 5, 2};

constexpr Glow chosen{.colour = 0xFFFF00, .blur = 4, .strength = 3};

/// The neighbours cover most of a glow, so a chosen tile also shows a ring inside its edge.
void highlight(Clip& tile, bool on) {
    // The explicit optional gives both branches a common type, which a bare Glow and nullopt lack.
    tile.setGlow(on ? std::optional(chosen) : std::nullopt);
    tile.child("ring").setVisible(on);
}

}  // namespace

void ColourTiles::arm(Content& content) {
    content_ = &content;
    // No positions are set here, so `m1` to `m9` must stand where the board's constructor places
    // tiles 0 to 8.
    for (int tile = 0; tile < ColourBoard::size; ++tile) {
        clipOf(tile).gotoAndStop(pictureFrames[tile]);
        content.onClick(clipOf(tile), [this, tile] { tap(tile); });
    }
    content.onClick(content.child("rr"), [this] { turn(); });
    content.child("rr").setHandCursor(false);
}

void ColourTiles::tap(int tile) {
    if (busy_) return;
    highlight(clipOf(tile), true);
    if (!selected_) {
        selected_ = tile;
    } else if (board_.canSwap(*selected_, tile)) {
        swap(*selected_, tile);
    } else {
        // A second tap on the selected tile also ends here, as canSwap refuses a tile paired with
        // itself.
        deselect();
    }
}

void ColourTiles::swap(int first, int partner) {
    beginMove();
    board_.swap(first, partner);
    Clip& a = clipOf(first);
    Clip& b = clipOf(partner);
    content_->tween(a, 400ms, {.x = b.x(), .y = b.y()});
    // Both tweens last 400ms, so one callback is enough to end the move.
    content_->tween(b, 400ms, {.x = a.x(), .y = a.y()}, [this] { endMove(); });
}

void ColourTiles::turn() {
    if (busy_ || !selected_) return;
    beginMove();
    board_.turn(*selected_);
    Clip& tile = clipOf(*selected_);
    content_->tween(tile, 1s, {.rotation = tile.rotation() + 90}, [this] { endMove(); });
}

void ColourTiles::beginMove() {
    busy_ = true;
    content_->level().closeInputGate();
}

void ColourTiles::endMove() {
    content_->level().openInputGate();
    deselect();
    // Once the board is solved this stays true, so taps and turns are ignored while the content
    // waits to advance.
    busy_ = board_.solved();
    if (!busy_) return;
    content_->level().set(solved_);
    content_->advanceAfter(300ms);
}

void ColourTiles::deselect() {
    selected_.reset();
    for (Clip* tile : content_->series("m")) highlight(*tile, false);
}

}  // namespace sevenlock::level2
