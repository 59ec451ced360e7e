/*
 * Grows a hotspot's content out of its place in the room and shrinks it back, with input shut
 * while it moves. The saved flag `opens` is set as growth starts and cleared once shrinking ends,
 * so content that never shrank is shown at full size at once.
 */
#include "levels/level6/popup_close_up.h"

#include <utility>

#include "levels/level6/gated_spot_container.h"

namespace sevenlock::level6 {

void PopupCloseUp::onFrame(int frame) {
    if (frame == 1) refreshMirror(child("ss"));
    // The base runs the frame's own step first, so the vent has hidden the mist before its content
    // grows.
    Content::onFrame(frame);
    if (frame == 2) growIn();
}

void PopupCloseUp::growIn() {
    if (std::exchange(varsOf(*this).opens, true)) {
        hookBackButton();
        return;
    }
    Clip& content = child("mc");
    // The laid-out place must be read before the content is moved to the origin.
    const Point target = content.position();
    content.moveTo({});
    content.setScale(0);
    content.setAlpha(0);
    level().closeInputGate();
    tween(content, 300ms, {.x = target.x, .y = target.y, .scale = 1, .alpha = 1},
          [this] { finishGrowing(); });
}

void PopupCloseUp::finishGrowing() {
    // Content that began a reveal as soon as it was shown opens the gate itself.
    bool revealing = false;
    // A playing clip that does not loop counts as a reveal.
    child("mc").forEach(
        [&](Clip& clip) { revealing = revealing || (clip.playing() && !clip.symbol().loops); });
    if (!revealing) level().openInputGate();
    hookBackButton();
}

void PopupCloseUp::hookBackButton() {
    onClick(child("mc").child("cls"), [this] { pressBack(); });
}

void PopupCloseUp::pressBack() {
    level().playSound("button");
    // Shutting the gate keeps a second click from starting another shrink.
    level().closeInputGate();
    tween(child("mc"), 200ms, {.x = 0, .y = 0, .scale = 0, .alpha = 0}, [this] { finishShrinking(); });
}

void PopupCloseUp::finishShrinking() {
    varsOf(*this).opens = false;
    level().openInputGate();
    roomOf(*this).closeNow();
}

void playHotspotsRun(Content& content) {
    content.enclosing<PopupCloseUp>()->gotoAndPlay(solvedRun);
}

Clip& backButtonOf(Content& content) {
    return content.enclosing<PopupCloseUp>()->child("mc").child("cls");
}

}  // namespace sevenlock::level6
