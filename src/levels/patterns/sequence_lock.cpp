#include "levels/patterns/sequence_lock.h"

namespace sevenlock {

void SequenceLock::arm(Content& content) {
    entry.clear();
    for (Clip* button : content.series("m")) {
        content.onClick(*button, [this, &content, button] { press(content, *button); });
    }
}

void SequenceLock::press(Content& content, Clip& button) {
    if (waits && !needs.holds(content.level())) return;
    entry += button.name();
    content.level().DisabledFunc();
    content.tween(button, 100ms, {.scale = 0.9}, [this, &content, button = Handle(button)] {
        if (!button) return;
        content.tween(*button, 100ms, {.scale = 1}, [this, &content] { compare(content); });
    });
}

void SequenceLock::compare(Content& content) const {
    Level& level = content.level();
    if (done(level)) return;
    level.EnabledFunc();
    if (entry != answer || !needs.holds(level)) return;
    for (Clip* button : content.series("m")) content.unhook(*button);
    level.set(solved);
    onSolve(content);
    content.advance();
}

}  // namespace sevenlock
