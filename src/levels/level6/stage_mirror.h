#pragma once

#include "levels/patterns/condition.h"

namespace sevenlock::level6 {

/// Shows how far something has come, with a frame for each stage. It changes only when built or refreshed, so
/// that a reveal can show the change first.
class StageMirror : public LevelClip {
public:
    /// The picture of an item, on whichever frames it stands.
    struct Offered {
        std::string picture;
        Flag taken;
    };
    struct Config {
        std::vector<Condition> stages;  ///< Of frames 2, 3 and so on. The last that holds is shown.
        std::vector<Offered> items;
    };

    explicit StageMirror(Config config) : config_(std::move(config)) {}

    void refresh();

private:
    void onFrame(int frame) override;

    Config config_;
};

/// Refreshes a clip that is bound to StageMirror.
void refreshMirror(Clip& mirror);

}  // namespace sevenlock::level6
