/*
 * Drives a clip along its steps: `onFrame` tells rests from reveals, handles the gate during a
 * reveal and arms the steps of the frame. A finished step calls `advance`, which plays on until
 * `onFrame` stops the clip at the next rest. The rests are worked out from the step list alone, so
 * `arrivalFrame` can answer for a symbol that has no clip yet.
 */
#include "levels/patterns/content.h"

#include <algorithm>
#include <utility>

namespace sevenlock {

Action::Action(std::initializer_list<Action> all)
    : function_([all = std::vector(all)](Content& content) {
          for (const Action& action : all) action(content);
      }) {}

void Content::advance() {
    if (currentFrame() < totalFrames()) gotoAndPlay(currentFrame() + 1);
}

void Content::advanceAfter(Time pause) {
    if (pause == Time::zero()) {
        advance();
    } else {
        after(pause, [this] { advance(); });
    }
}

void Content::advanceAfterGated(Time pause) {
    if (pause == Time::zero()) {
        advance();
        return;
    }
    level().closeInputGate();
    after(pause, [this] {
        level().openInputGate();
        advance();
    });
}

void Content::onFrame(int frame) {
    // With steps on 1, 2 and 10 of ten frames, 2 rests because `restAfter(1)` is 2, while 3 to 9
    // are a reveal.
    const bool resting = frame == 1 || restAfter(frame - 1) == frame;
    if (resting) {
        stop();
        revealing_ = false;
    } else if (playing()) {
        runReveal(frame);
    }
    armSteps(frame, false);
    // Restoring comes between the Cues and the resting rules, so that a step already done is not
    // armed again on frame 1.
    if (frame == 1 && currentFrame() == 1) gotoAndStop(restoredFrame());
    armSteps(frame, true);
}

void Content::runReveal(int frame) {
    // For a reveal from 3 to 9 the gate closes on 3 and opens on 9; a reveal of one frame does
    // both at once.
    if (!std::exchange(revealing_, true)) level().closeInputGate();
    if (restAfter(frame) == frame + 1) level().openInputGate();
}

/// Any step may send the clip elsewhere or remove it, and then the rest of this frame's no longer apply.
void Content::armSteps(int frame, bool resting) {
    for (Step& step : steps_) {
        if (!onStage() || currentFrame() != frame) return;
        if (step.rests_ == resting && frameOf(step) == frame) step.rule_->arm(*this);
    }
}

template <class FrameOf>
int Content::restAfter(const Config& steps, int total, int frame, const FrameOf& frameOf) {
    int next = total;
    for (const Step& step : steps) {
        if (step.rests_ && frameOf(step) > frame) next = std::min(next, frameOf(step));
    }
    return next;
}

template <class FrameOf>
int Content::restoredFrame(const Config& steps, const Level& level, int total, const FrameOf& frameOf) {
    int lastDone = 0;
    for (const Step& step : steps) {
        if (step.rule_->done(level)) lastDone = std::max(lastDone, frameOf(step));
    }
    // The latest done step decides, even if an earlier one is not done; 0 means that none is.
    return lastDone == 0 ? 1 : restAfter(steps, total, lastDone, frameOf);
}

int Content::restAfter(int frame) const {
    return restAfter(steps_, totalFrames(), frame, [this](const Step& step) { return frameOf(step); });
}

int Content::restoredFrame() const {
    return restoredFrame(steps_, level(), totalFrames(), [this](const Step& step) { return frameOf(step); });
}

int Content::arrivalFrame(const Config& steps, const Symbol& symbol, const Clip& where) {
    const auto* level = dynamic_cast<const Level*>(&where);
    if (level == nullptr) level = where.enclosing<Level>();
    // 0 is no frame number: `where` lies in no level, so there is no progress to ask about.
    if (level == nullptr) return 0;
    return restoredFrame(steps, *level, std::max(symbol.frames, 1),
                         [&](const Step& step) { return Clip::frameNumber(symbol, step.frame_); });
}

}  // namespace sevenlock
