/*
 * A press hooks the stage, so the handle follows the pointer even when it slips off; a release
 * drops those hooks.
 */
#include "levels/patterns/drag_slider.h"

#include <algorithm>

namespace sevenlock {

void DragSlider::arm(Content& content) const {
    content.onPress(content.child(handle), [this, &content, start = content.child(handle).x()] {
        content.onStage(Event::move, [this, &content, start] { dragHandle(content, start); });
        content.onStage(Event::release, [&content] { content.unhookStage(); });
    });
}

void DragSlider::dragHandle(Content& content, double start) const {
    Clip& grip = content.child(handle);
    const Clip& goal = content.child(mark);
    // With the start at 10, the mark at 100 and the handle at 60, a pointer at 30 pulls it back to
    // 30 if `movesBack`, and otherwise leaves it at 60.
    const double from = movesBack ? start : grip.x();
    const double to = grip.parent()->fromStage(goal.bounds().centre()).x;
    grip.setX(std::clamp(grip.parent()->pointer().x, std::min(from, to), std::max(from, to)));
    if (!grip.boundsOverlap(goal)) return;

    content.unhookStage();
    content.unhook(grip);
    content.tween(grip, pause / 2, {.x = to});
    content.level().set(reached);
    onReach(content);
    content.advanceAfter(pause);
}

}  // namespace sevenlock
