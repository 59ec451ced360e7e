/*
 * Builds and runs the puzzle steps that the room files bind. Small helpers fill in dial locks,
 * sockets and knife cuts, while PipeLock and PasswordLock hook their own clips when armed.
 * Progress that must last goes into the level's flags; pipe angles are set afresh at each arming.
 */
#include "levels/level1/steps.h"

#include <cmath>

namespace sevenlock::level1 {

// Overwrites `sound` and `pause`, so values a caller sets for these are lost.
DialLock ticking(DialLock lock) {
    lock.sound = "numtext";
    lock.pause = 0ms;
    return lock;
}

// Rounds the angle, so that 89.9999 still reads as 90; the tap count is ignored.
DialKind turningBy(double degrees) {
    return {.step = [degrees](Clip& dial) { dial.setRotation(dial.rotation() + degrees); },
            .read = [](const Clip& dial, int) { return static_cast<int>(std::lround(dial.rotation())); }};
}

// The item must be one of the level's stacks, because stackOf is dereferenced unchecked.
SocketSet socketsOfStack(int item, std::initializer_list<Flag> filled, Flag allFilled) {
    // An emptied stack's clip still counts as selected.
    const auto anyHeld = [item](const Level& level) {
        return level.stackOf(item)->count.in(level.record()) > 0;
    };
    return {.sockets = socketsFor(item, filled),
            .needs = anyHeld,
            .allFilled = allFilled,
            .area = "w1",
            .stem = "b"};
}

void showBagCordCut(Level& level) {
    if (level.isSet(&Vars::knife_hitted1))
        level.itemClip(Item::bag).child("look").gotoAndStop(lastFrameOfClip);
}

// The item is kept on use, so `wield` decides when it goes: after the parcel alone it stays, and
// once the bag is cut too it leaves the strip. This relies on `cut` being set before onUse runs.
UseTarget knifeCut(Flag cut) {
    const auto wield = [](Content& content) {
        Level& level = content.level();
        level.itemClip(Item::knife).hide();
        showBagCordCut(level);
        if (level.isSet(&Vars::knife_hitted1) && level.isSet(&Vars::knife_hitted2))
            level.removeFromStrip(Item::knife);
    };
    return {.item = Item::knife,
            .used = cut,
            .area = "w1",
            .keepsItem = true,
            .leavesSlotLit = true,
            .onUse = wield};
}

void showKnife(Content& content) {
    content.level().itemClip(Item::knife).show();
}

// Pipes are numbered from 1, in the order of `startAngles`. The click handlers keep `this`, so the
// lock must outlive them.
void PipeLock::arm(Content& content) {
    lock.stem = "p";
    lock.kind = turningBy(90);
    lock.pause = 0ms;
    lock.answer = lock.taps = std::vector(startAngles.size(), 0);
    for (int k = 1; const double angle : startAngles) {
        Clip& pipe = content.child(lock.stem, k++);
        pipe.setRotation(angle);
        content.onClick(pipe, [this, &content, &pipe] { turnPipe(content, pipe); });
    }
}

// The gate stays shut for the full second of both tweens. A second tap in between would take its
// target from a half-turned pipe and leave it off the quarter turns.
void PipeLock::turnPipe(Content& content, Clip& pipe) {
    content.level().playSound("numtext");
    content.level().closeInputGate();
    pipe.setGlow(Glow{.colour = 0xFFFFFF, .alpha = 0.7, .blur = 6, .strength = 3});
    // A pipe that has gone meanwhile ends its turn at once and counts for nothing, but the gate opens.
    const auto turned = [this, &content, pipe = Handle(pipe)] {
        content.level().openInputGate();
        if (!pipe) return;
        pipe->setGlow(std::nullopt);
        lock.checkDials(content);
    };
    content.tween(pipe, 500ms, {.scale = 0.8}, [&content, pipe = Handle(pipe), turned] {
        if (!pipe) return turned();
        content.tween(*pipe, 500ms, {.scale = 1, .rotation = pipe->rotation() + 90}, turned);
    });
}

void PasswordLock::arm(Content& content) const {
    Clip& field = content.child("txt1");
    field.focus();
    content.on(Event::change, field, [this, &content] { check(content); });
}

// Lowers A to Z only, so `answer` must be in lower case. A match sets `typed` and freezes the
// field; `solved` waits for the click on `fg`.
void PasswordLock::check(Content& content) const {
    Clip& field = content.child("txt1");
    std::string word = field.text();
    for (char& letter : word) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    field.setText(word);
    // A right word entered before `needs` holds is passed over until the text changes again.
    if (word != answer || !needs.holds(content.level())) return;

    field.setSelectable(false);
    content.unhook(field);
    content.level().set(typed);
    content.child("fg").gotoAndStop(2);
    content.onClick(content.child("fg"), [this, &content] {
        content.level().set(solved);
        onSolve(content);
        content.advance();
    });
}

}  // namespace sevenlock::level1
