/*
 * Collects the names of pressed buttons into one string and compares it with the answer. A press
 * runs through the look, which calls back into the judging, so a slow look delays the verdict. The
 * entry is tried after each press, or only by the enter button where there is one.
 */
#include "levels/patterns/sequence_lock.h"

namespace sevenlock {

void dipButton(Content& content, Clip& button, const Callback& done) {
    content.level().closeInputGate();
    content.tween(button, 100ms, {.scale = 0.9}, [&content, done, button = Handle(button)] {
        if (!button) return;
        content.tween(*button, 100ms, {.scale = 1}, [&content, done] {
            content.level().openInputGate();
            done();
        });
    });
}

void lightButton(Content& /*content*/, Clip& button, const Callback& done) {
    button.gotoAndStop(2);
    done();
}

void playButton(Content& /*content*/, Clip& button, const Callback& done) {
    button.gotoAndPlay(2);
    done();
}

void SequenceLock::arm(Content& content) {
    entry.clear();
    for (Clip* button : content.series(stem)) {
        content.onClick(*button, [this, &content, button] { press(content, *button); });
        button->setHandCursor(handCursor);
    }
    if (enter.empty()) return;
    content.onClick(content.child(enter), [this, &content] {
        content.child(enter).gotoAndPlay(2);
        // Here a failed try clears the entry whatever `forgets` says, also when only `needs` stood
        // in the way.
        if (!tryEntry(content)) forget(content);
    });
}

void SequenceLock::press(Content& content, Clip& button) {
    if (waits && !needs.holds(content.level())) return;
    if (!sound.empty()) content.level().playSound(sound);
    entry += button.name();
    look(content, button, [this, &content] { judge(content); });
}

void SequenceLock::judge(Content& content) {
    // An unfinished entry is right so far if the answer begins with it: for "m1m2m2", "m1m2"
    // passes and "m1m3" is wrong at its second press. Fullness is counted in characters, so 6
    // here.
    const bool wrong = !answer.starts_with(entry);
    const bool full = entry.size() >= answer.size();
    if (wrong && (forgets == Forgets::atOnce || (forgets == Forgets::whenFull && full))) forget(content);
    // Runs even after a forget; the entry is then empty and cannot match an answer that has any
    // buttons.
    if (enter.empty()) tryEntry(content);
}

void SequenceLock::forget(Content& content) {
    entry.clear();
    onForget(content);
}

bool SequenceLock::tryEntry(Content& content) const {
    Level& level = content.level();
    if (done(level) || entry != answer || !needs.holds(level)) return false;
    // Unhooked before the pause, so no further press can add to the entry while the reveal is
    // awaited.
    for (Clip* button : content.series(stem)) content.unhook(*button);
    if (!enter.empty()) content.unhook(content.child(enter));
    level.set(solved);
    onSolve(content);
    content.advanceAfter(pause);
    return true;
}

}  // namespace sevenlock
