#include "levels/patterns/finale_clip.h"

namespace sevenlock {

void FinaleClip::onFrame(int frame) {
    if (frame == totalFrames()) {
        level().endRun();
        level().gotoAndStop(page::final);
    } else if (frame > 1) {
        leadsTo(level(), page::final);
        // On every frame: the clip that started it may still close its close-up, which opens the gate and
        // brings the arrows back.
        level().set(config_.begun);
        level().markFinished();
        level().closeInputGate();
        if (!config_.hiddenArrow.empty()) level().child(config_.hiddenArrow).hide();
    } else if (level().isSet(config_.begun) && !config_.replays) {
        gotoAndStop(lastFrameOfClip);
    } else if (config_.trigger.holds(level())) {
        gotoAndPlay(2);
    }
}

}  // namespace sevenlock
