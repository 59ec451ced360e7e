#pragma once

#include "levels/level1/level.h"

namespace sevenlock::level1 {

/// The safety card: a button `cc` on frame 1, and on frame 2 its one page with the close control `ftn`.
class ClueBook : public LevelClip {
    void onFrame(int frame) override {
        const bool open = frame == 2;
        level().vars<Vars>().clue_opened = open;
        onClick(child(open ? "ftn" : "cc"), [this, open] { gotoAndStop(open ? 1 : 2); });
    }
};

}  // namespace sevenlock::level1
