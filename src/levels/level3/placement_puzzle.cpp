#include "levels/level3/placement_puzzle.h"

#include <algorithm>

namespace sevenlock::level3 {

void PlacementPuzzle::arm(Content& content) {
    placed.clear();
    dclip = {};
    for (Clip* piece : content.series("m")) {
        content.onPress(*piece, [this, &content, piece] { on_downs(content, *piece); });
    }
}

void PlacementPuzzle::on_downs(Content& content, Clip& piece) {
    if (dclip) return;
    dclip = piece;
    start = piece.position();
    content.onStage(Event::move, [this, &content] { onMov(content); });
    content.onStage(Event::release, [this, &content] { on_ups(content); });
}

void PlacementPuzzle::onMov(Content& content) {
    if (!dclip) {
        on_ups(content);
        return;
    }
    // Held within its track, so that a fast swipe ends on the field or the barrier and not beyond them.
    Clip& piece = *dclip;
    if (piece.number() <= 2) {
        piece.setX(std::clamp(content.pointer().x, -120.0, 115.0));
    } else {
        piece.setY(std::clamp(content.pointer().y, -120.0, 120.0));
    }
    if (piece.pixelsOverlap(content.child("f", piece.number()))) {
        place(content, piece);
    } else if (piece.pixelsOverlap(content.child("c", piece.number()))) {
        on_ups(content);
    }
}

void PlacementPuzzle::on_ups(Content& content) {
    content.unhookStage();
    if (dclip) dclip->moveTo(start);
    dclip = {};
}

void PlacementPuzzle::place(Content& content, Clip& piece) {
    on_ups(content);
    piece.hide();
    content.child("s", piece.number()).gotoAndStop(2);
    placed.push_back(piece.number());
    if (placed != answer || !needs.holds(content.level())) return;
    content.level().set(solved);
    onSolve(content);
    content.advanceAfterGated(300ms);
}

}  // namespace sevenlock::level3
