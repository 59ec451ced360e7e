#pragma once

#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level5 {

/// Several rewards `pt1`, `pt2`, … in one close-up, whose hotspot retires when the last of them is taken.
class Hoard {
public:
    struct Reward {
        int item = 0;
        Flag taken;
    };

    Hoard(std::initializer_list<Reward> rewards);

    void arm(Content& content) const;
    /// For the room's picture of it: each reward lies there until it is taken.
    std::vector<RoomMirror::Detail> leftOver() const;

private:
    std::vector<PickupSpot> spots_;
};

}  // namespace sevenlock::level5
