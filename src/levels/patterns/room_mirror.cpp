/*
 * Keeps a clip's look in step with flags set elsewhere, re-reading them on each frame shown, and
 * tells from the same condition on which frame the clip would arrive.
 */
#include "levels/patterns/room_mirror.h"

#include <algorithm>

namespace sevenlock {

void RoomMirror::onFrame(int frame) {
    for (const Detail& detail : config_.details) {
        if (Clip* picture = find(detail.name)) picture->setVisible(detail.shown.holds(level()));
    }
    if (frame == totalFrames() && config_.taken) child("pt1").setVisible(!level().isSet(config_.taken));
    // Tested only on frame 1, so a clip sent back there jumps to its end again.
    if (frame == 1 && config_.done.holds(level())) gotoAndStop(lastFrameOfClip);
}

int RoomMirror::arrivalFrame(const Config& config, const Symbol& symbol, const Clip& where) {
    const auto* level = dynamic_cast<const Level*>(&where);
    if (level == nullptr) level = where.enclosing<Level>();
    if (level == nullptr) return 0;
    // A symbol without a timeline has 0 frames and still gives 1; 0 is kept for a place outside
    // any level.
    return config.done.holds(*level) ? std::max(symbol.frames, 1) : 1;
}

}  // namespace sevenlock
