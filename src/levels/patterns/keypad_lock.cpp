/*
 * Keys type into the field at `active`, and when answers are held each accepted field hands over
 * to the next. After the last one only the confirm button still works. It checks all the fields
 * again before it sets the flag and advances.
 */
#include "levels/patterns/keypad_lock.h"

#include <algorithm>

namespace sevenlock {
namespace {

bool accepted(const Content& content, const KeypadLock::Field& field) {
    return content.child(field.name).text() == field.answer && field.needs.holds(content.level());
}

}  // namespace

void KeypadLock::arm(Content& content) {
    active = 0;
    // Key numbers run alongside the letters: by default `n0` types 0 and `n9` types 9.
    for (int key = keys.first; const char letter : keys.letters) {
        content.onClick(content.child(keys.stem, key++), [this, &content, letter] { type(content, letter); });
    }
    if (!cancel.empty()) {
        content.onClick(content.child(cancel),
                        [this, &content] { content.child(fields[active].name).setText(""); });
    }
    content.onClick(content.child(confirm), [this, &content] {
        if (!std::ranges::all_of(fields, [&](const Field& field) { return accepted(content, field); }))
            return;
        unhookKeys(content);
        content.unhook(content.child(confirm));
        content.level().set(solved);
        onSolve(content);
        content.advance();
    });
}

void KeypadLock::type(Content& content, char letter) {
    const Field& field = fields[active];
    Clip& shown = content.child(field.name);
    // With an answer of three characters, a 5 typed after 12 gives 125, but after 123 it starts
    // afresh as 5.
    shown.setText((shown.text().size() < field.answer.size() ? shown.text() : "") + letter);
    // A full field that is wrong, or whose `needs` does not hold, stays the active one.
    if (!holdsAnswer || !accepted(content, field)) return;
    if (active + 1 < fields.size()) {
        ++active;
    } else {
        unhookKeys(content);
    }
}

void KeypadLock::unhookKeys(Content& content) const {
    for (int k = 0; k < std::ssize(keys.letters); ++k)
        content.unhook(content.child(keys.stem, keys.first + k));
    if (!cancel.empty()) content.unhook(content.child(cancel));
}

}  // namespace sevenlock
