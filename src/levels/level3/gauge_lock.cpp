/*
 * Two buttons step the gauge clips, and each press ends in a comparison that, on a match, sets the
 * flag, runs the action and advances the clip.
 */
#include "levels/level3/gauge_lock.h"

namespace sevenlock::level3 {

void GaugeLock::arm(Content& content) const {
    content.onClick(content.child("a1"), [this, &content] {
        // Raises each gauge in the series; no button lowers d2.
        for (Clip* gauge : content.series("d")) gauge->nextFrame();
        checks(content);
    });
    content.onClick(content.child("a2"), [this, &content] {
        content.child("d1").prevFrame();
        checks(content);
    });
}

void GaugeLock::checks(Content& content) const {
    const std::array shown{content.child("d1").currentFrame(), content.child("d2").currentFrame()};
    // A right setting reached too early isn't remembered: it counts only when a later press checks
    // it again.
    if (shown != answer || !needs.holds(content.level())) return;
    content.level().set(solved);
    onSolve(content);
    content.advance();
}

}  // namespace sevenlock::level3
