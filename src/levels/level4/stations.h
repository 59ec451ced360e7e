#pragma once

// What the tower's rooms have in common.

#include "levels/patterns/actions.h"
#include "levels/patterns/condition.h"

namespace sevenlock::level4 {

/// Binds a room's container and holder.
void bindTowerRoom(Library& library, const std::string& room, bool endFunOpensGate = false);

/// Binds a close-up's content and its look in the room, `<name>_mirror`. That is the same drawing with the
/// same steps, but deaf to input, so it always shows what the close-up would.
void bindStation(Library& library, const std::string& name, const Content::Config& steps);

/// A frame on which a clip waits for other code to move it on.
struct Rest {
    void arm(Content& /*content*/) const {}
};

/// A rule that is armed only if a condition holds when its frame is shown.
template <class Rule>
struct OnlyIf {
    Condition condition;
    Rule rule;

    bool done(const Level& level) const requires requires { rule.done(level); }
    { return rule.done(level); }
    void arm(Content& content) {
        if (condition.holds(content.level())) rule.arm(content);
    }
};

void rewind(Content& content);
Action leaveFor(std::string room);
/// Plays a clip that lies beside the content from frame 2.
Action playSibling(std::string name);

}  // namespace sevenlock::level4
