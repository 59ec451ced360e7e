#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock {

/// Silent keys that type into text fields, one field after another, and a button that confirms them all.
/// A full field that is not accepted stays on show until the next key starts it afresh.
struct KeypadLock {
    /// The keys `<stem><first>`, `<stem><first + 1>`, …, one for each of `letters`.
    struct Keys {
        std::string stem = "n";
        int first = 0;
        std::string letters = "0123456789";
    };
    struct Field {
        std::string name;
        std::string answer;
        Condition needs;  ///< As a rule, that the clue has been seen.
    };

    Keys keys;
    std::vector<Field> fields;
    std::string confirm;
    std::string cancel;  ///< Empties the field being typed. Empty: there is no such key.
    /// An accepted field keeps its answer. Otherwise the next key starts it afresh, like a wrong one.
    bool holdsAnswer = true;
    Flag solved;
    Action onSolve;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content);

    void type(Content& content, char letter);
    void unhookKeys(Content& content) const;

    std::size_t active = 0;  ///< The field being typed.
};

}  // namespace sevenlock
