#include "levels/patterns/room_mirror.h"

namespace sevenlock {

void RoomMirror::onFrame(int frame) {
    for (const Detail& detail : config_.details) {
        if (Clip* picture = find(detail.name)) picture->setVisible(detail.shown.holds(level()));
    }
    if (frame == totalFrames() && config_.taken) child("pt1").setVisible(!level().isSet(config_.taken));
    if (frame == 1 && config_.done.holds(level())) gotoAndStop(lastFrameOfClip);
}

}  // namespace sevenlock
