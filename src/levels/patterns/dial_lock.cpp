/*
 * Compares the whole row after each tap; the tap that completes it sets the flag and sends the
 * content on.
 */
#include "levels/patterns/dial_lock.h"

namespace sevenlock {
namespace {

Clip& dialOf(const Content& content, const DialLock& lock, std::size_t index) {
    return content.child(lock.stem, static_cast<int>(index) + 1);
}

}  // namespace

void DialLock::arm(Content& content) {
    taps.assign(answer.size(), 0);
    for (std::size_t dial = 0; dial < answer.size(); ++dial) {
        content.onClick(dialOf(content, *this, dial), [this, &content, dial] { tapDial(content, dial); });
    }
}

void DialLock::tapDial(Content& content, std::size_t dial) {
    if (waits && !needs.holds(content.level())) return;
    if (!sound.empty()) content.level().playSound(sound);
    ++taps[dial];
    kind.step(dialOf(content, *this, dial));
    checkDials(content);
}

void DialLock::checkDials(Content& content) {
    // Without `waits` the dials turn before `needs` holds, but a right setting then counts only at
    // the next tap after it does.
    if (!needs.holds(content.level())) return;
    for (std::size_t dial = 0; dial < answer.size(); ++dial) {
        if (kind.read(dialOf(content, *this, dial), taps[dial]) != answer[dial]) return;
    }
    // Unhooked before the pause, so that no tap during it can turn a dial or solve the lock twice.
    for (std::size_t dial = 0; dial < answer.size(); ++dial) content.unhook(dialOf(content, *this, dial));
    content.level().set(solved);
    onSolve(content);
    content.advanceAfter(pause);
}

}  // namespace sevenlock
