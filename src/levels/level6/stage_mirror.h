#pragma once

#include "levels/patterns/condition.h"

namespace sevenlock::level6 {

/// Shows how far something has come, with a frame for each stage. It changes only when built or refreshed, so
/// that a reveal can show the change first.
class StageMirror : public LevelClip {
public:
    /// A picture, as a rule an item's, that is there until a flag is set. It may stand on any frames.
    struct Detail {
        std::string picture;
        Flag gone;
    };
    struct Config {
        std::vector<Condition> stages;  ///< Of frames 2, 3 and so on. The last that holds is shown.
        std::vector<Detail> details;
    };

    explicit StageMirror(Config config) : config_(std::move(config)) {}

    void refresh();

private:
    void onFrame(int frame) override;

    Config config_;
};

/// Refreshes a clip that is bound to StageMirror, and the mirrors inside it.
void refreshMirror(Clip& mirror);

}  // namespace sevenlock::level6
