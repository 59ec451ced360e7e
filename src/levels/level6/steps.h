#pragma once

// The small steps that several of the ship's rooms use.

#include "levels/level6/level.h"
#include "levels/patterns/nested_close_up.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level6 {

/// One of the shovel's two digs. It is out of the strip while it works, and comes back still selected.
struct DigSpot {
    Flag dug;

    bool done(const Level& level) const { return level.isSet(dug); }
    void arm(Content& content) const;
};

/// At the end of a dig.
void returnShovel(Content& content);

PickupSpot offer(int item, Flag taken, std::string picture = "sk");
UseTarget accept(int item, Flag used, std::string area = "w1");
/// A view inside a close-up, which `area` opens and `dds` leaves.
NestedCloseUp innerView(std::string area);

/// Runs in a loop for as long as it is shown, and counts as seen at one of its frames. A loop that keeps its
/// clue shows it whole, at rest, in its child `kept` once it is seen and has played to its label "kept", or
/// is shown again.
class ClueLoop : public LevelClip {
public:
    struct Config {
        int frame;
        Flag seen;
        bool keeps = false;  ///< Whether it has the label "kept" and the child `kept`.
    };

    explicit ClueLoop(Config config) : config_(config) {}

private:
    void onFrame(int frame) override {
        if (frame == config_.frame) level().set(config_.seen);
        if (!config_.keeps || !level().isSet(config_.seen)) return;
        if (frame == 1 || frame >= resolve("kept")) child("kept").gotoAndStop(2);
    }

    Config config_;
};

}  // namespace sevenlock::level6
