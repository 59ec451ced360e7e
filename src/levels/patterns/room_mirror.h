#pragma once

#include "levels/patterns/condition.h"

namespace sevenlock {

/// Shows in the room what was done in a close-up. As a rule it is the close-up clip `m<k>` itself, which
/// comes back to frame 1 whenever a close-up closes.
class RoomMirror : public LevelClip {
public:
    /// A picture of the room look that is there only while a condition holds.
    struct Detail {
        std::string name;
        Condition shown;
    };
    struct Config {
        Condition done;  ///< From then on it shows its last frame.
        Flag taken;      ///< Of the reward, whose picture `pt1` lies on the last frame until then.
        std::vector<Detail> details;  ///< On whichever frames they stand.
    };

    explicit RoomMirror(Config config) : config_(std::move(config)) {}

    /// Where one would come inside `where` now: its last frame once what it mirrors is done.
    static int arrivalFrame(const Config& config, const Symbol& symbol, const Clip& where);

private:
    void onFrame(int frame) override;

    Config config_;
};

}  // namespace sevenlock
