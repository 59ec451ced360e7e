#pragma once

#include "levels/level1/level.h"
#include "levels/level1/steps.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/room_mirror.h"

namespace sevenlock::level1 {

void bindLounge(Library& library);
void bindSleepingCabin(Library& library);
void bindRearBay(Library& library);
void bindItemViews(Library& library);

/// The reward on a clip's last frame.
inline Step reward(std::string picture, int item, Flag taken, Action onTake = {}) {
    return {lastFrameOfClip, PickupSpot{item, taken, std::move(onTake), std::move(picture)}};
}

/// Something in a room with a gem under it.
inline Content::Config hidingAGem(Flag moved, Flag taken) {
    return {{1, CoverClip{moved, "w1"}}, reward("pt", Item::blue, taken)};
}

}  // namespace sevenlock::level1
