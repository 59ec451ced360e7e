#pragma once

#include "levels/patterns/condition.h"

namespace sevenlock {

/// The escape. It starts when it is shown with its trigger holding, or when another clip plays it from frame
/// 2; it keeps the input gate closed, and its last frame leads to the final page.
class FinaleClip : public LevelClip {
public:
    struct Config {
        Condition trigger;
        Flag begun;
        /// What a game that was saved after `begun` does: plays the escape again, or ends at once.
        bool replays = false;
        std::string hiddenArrow;
    };

    explicit FinaleClip(Config config) : config_(std::move(config)) {}

protected:
    void onFrame(int frame) override;

private:
    Config config_;
};

}  // namespace sevenlock
