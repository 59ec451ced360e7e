/*
 * Lets the player drag one piece at a time, and solves the puzzle when the pieces have gone home
 * in the order of `answer` while `needs` holds. A press hooks the stage, moves drag the piece, and
 * a release, a barrier or a field ends in dropPiece, which unhooks it. The numbers in `placed`
 * last until arm clears them.
 */
#include "levels/level3/placement_puzzle.h"

#include <algorithm>

namespace sevenlock::level3 {

void PlacementPuzzle::arm(Content& content) {
    placed.clear();
    heldPiece = {};
    for (Clip* piece : content.series("m")) {
        content.onPress(*piece, [this, &content, piece] { pickUpPiece(content, *piece); });
    }
}

void PlacementPuzzle::pickUpPiece(Content& content, Clip& piece) {
    if (heldPiece) return;
    heldPiece = piece;
    start = piece.position();
    content.onStage(Event::move, [this, &content] { dragPiece(content); });
    content.onStage(Event::release, [this, &content] { dropPiece(content); });
}

void PlacementPuzzle::dragPiece(Content& content) {
    if (!heldPiece) {
        dropPiece(content);
        return;
    }
    // Held within its track, so that a fast swipe ends on the field or the barrier and not beyond them.
    Clip& piece = *heldPiece;
    // Pieces 1 and 2 run sideways, the others up and down: a pointer at x = 400 leaves piece 1 at
    // 115.
    if (piece.number() <= 2) {
        piece.setX(std::clamp(content.pointer().x, -120.0, 115.0));
    } else {
        piece.setY(std::clamp(content.pointer().y, -120.0, 120.0));
    }
    if (piece.pixelsOverlap(content.child("f", piece.number()))) {
        place(content, piece);
    } else if (piece.pixelsOverlap(content.child("c", piece.number()))) {
        dropPiece(content);
    }
}

void PlacementPuzzle::dropPiece(Content& content) {
    content.unhookStage();
    if (heldPiece) heldPiece->moveTo(start);
    heldPiece = {};
}

void PlacementPuzzle::place(Content& content, Clip& piece) {
    // Let go first, so that later moves cannot place the piece a second time.
    dropPiece(content);
    piece.hide();
    content.child("s", piece.number()).gotoAndStop(2);
    placed.push_back(piece.number());
    if (placed != answer || !needs.holds(content.level())) return;
    content.level().set(solved);
    onSolve(content);
    content.advanceAfterGated(300ms);
}

}  // namespace sevenlock::level3
