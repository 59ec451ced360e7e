/*
 * Moves the strip by whole pages and lets a click close the examine panel. A press on a strip
 * button works out the new page and clears the selection as configured. If there is such a page,
 * the input gate stays closed until the move ends.
 */
#include "engine/strip_controls.h"

#include <cmath>

namespace sevenlock {

void InventoryScroller::onFrame(int /*frame*/) {
    Clip& next = child(config_.nextButton);
    Clip& previous = child(config_.previousButton);
    onPress(next, [this] { turn(1); });
    on(config_.previousEvent, previous, [this] { turn(-1); });
    next.setHandCursor(config_.handCursor);
    previous.setHandCursor(config_.handCursor);
}

void InventoryScroller::turn(int pages) {
    Clip& content = child("content");
    // Counted from the nearest page, so that a press in mid-move cannot leave the strip between two.
    const double travelled =
        config_.page.x != 0 ? content.x() / config_.page.x : content.y() / config_.page.y;
    // With pages 380 apart, `content` at y -400 counts as page 1; a press on next gives page 2, at
    // y -760.
    const double page = std::round(travelled) + pages;
    const bool moves = page >= 0 && page < config_.pages;

    if (config_.deselects == Deselects::always || (config_.deselects == Deselects::whenItMoves && moves)) {
        level().selectNothing();
    }
    // Leaves before the gate closes, since only the end of a move opens it again.
    if (!moves) return;
    level().closeInputGate();
    const Point target = config_.page * page;
    tween(content, config_.duration, {.x = target.x, .y = target.y}, [this] { level().openInputGate(); });
}

void PanelCloseButton::onFrame(int /*frame*/) {
    onClick(*this, [this] { level().closePanel(); });
}

}  // namespace sevenlock
