#pragma once

#include <functional>
#include <initializer_list>

#include "engine/level.h"

namespace sevenlock {

/// A question about a level's progress. Write a flag, a lambda, or several in braces that must all hold.
class Condition {
public:
    /// Always holds.
    Condition() = default;
    Condition(Flag flag);
    template <class Record>
    Condition(bool Record::*flag) : Condition(Flag(flag)) {}
    template <std::predicate<const Level&> Test>
    Condition(Test test) : test_(std::move(test)) {}
    Condition(std::initializer_list<Condition> all);

    bool holds(const Level& level) const { return !test_ || test_(level); }

private:
    std::function<bool(const Level&)> test_;
};

/// Holds when `condition` does not.
Condition unless(Condition condition);

}  // namespace sevenlock
