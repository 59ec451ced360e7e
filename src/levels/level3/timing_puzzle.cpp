/*
 * Judges presses of two buttons against the figure the indicator shows, and solves the puzzle once
 * the last mark is lit. arm routes clicks to checks, which keeps the run in `count` and
 * `lastButton`; reset wipes both along with the marks.
 */
#include "levels/level3/timing_puzzle.h"

namespace sevenlock::level3 {
namespace {

int buttonFor(std::string_view section) {
    return section == "s1" || section == "s3" ? 1 : 2;
}

}  // namespace

void TimingPuzzle::arm(Content& content) {
    for (Clip* button : content.series("d")) {
        // The button sinks under the finger, whatever comes of the press.
        content.onPress(*button, [button] { button->gotoAndPlay(2); });
        content.onClick(*button, [this, &content, button] { checks(content, button->number()); });
    }
}

void TimingPuzzle::checks(Content& content, int button) {
    Level& level = content.level();
    if (done(level)) return;
    if (!needs.holds(level)) {
        content.child("buzz").gotoAndPlay(2);
        return;
    }
    Clip& indicator = content.child("man");
    // Tested before the figure, so a repeated button fails even on its own figure. `lastButton` is
    // 0 after a reset, so either button may begin.
    if (button == lastButton) {
        reset(content);
        indicator.gotoAndPlay(1);
    } else if (button != buttonFor(indicator.currentLabel())) {
        reset(content);
        indicator.gotoAndStop(1);
        level.closeInputGate();
        // The gate opens even if the indicator has gone by then; the handle is tested only before
        // playing.
        content.after(500ms, [&level, indicator = Handle(indicator)] {
            level.openInputGate();
            if (indicator) indicator->play();
        });
    } else {
        lastButton = button;
        content.child("s", ++count).gotoAndStop(2);
        if (count < std::ssize(content.series("s"))) return;
        level.set(solved);
        onSolve(content);
        content.advanceAfterGated(200ms);
    }
}

void TimingPuzzle::reset(Content& content) {
    content.child("buzz").gotoAndPlay(2);
    count = lastButton = 0;
    for (Clip* mark : content.series("s")) mark->gotoAndStop(1);
}

}  // namespace sevenlock::level3
