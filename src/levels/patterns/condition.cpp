/*
 * Builds tests from flags and from other tests, each keeping its own copies of its parts.
 */
#include "levels/patterns/condition.h"

#include <algorithm>

namespace sevenlock {

Condition::Condition(Flag flag) : test_([flag](const Level& level) { return level.isSet(flag); }) {}

// The vector is needed because the array behind an initializer_list does not outlive the call.
Condition::Condition(std::initializer_list<Condition> all)
    : test_([all = std::vector(all)](const Level& level) {
          return std::ranges::all_of(all, [&](const Condition& each) { return each.holds(level); });
      }) {}

Condition unless(Condition condition) {
    return [condition = std::move(condition)](const Level& level) { return !condition.holds(level); };
}

}  // namespace sevenlock
