#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock {

/// Shows the result of something done elsewhere: the reveal plays by itself, once, the first time that the
/// clip is shown with its trigger holding.
struct StateAnimation {
    /// Without one it only restores; another clip then plays it from frame 2, where a Cue sets the flag.
    Condition trigger = Flag();
    Flag played;
    Action onStart;

    bool done(const Level& level) const { return level.isSet(played); }
    void arm(Content& content) const {
        if (!trigger.holds(content.level())) return;
        content.level().set(played);
        onStart(content);
        content.advance();
    }
};

}  // namespace sevenlock
