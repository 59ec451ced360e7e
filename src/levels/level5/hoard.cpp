/*
 * Turns a list of rewards into pickup spots that share one closing action. The names follow the
 * order of the list, and arm() and leftOver() both read them from spots_, so the close-up and the
 * room's picture agree.
 */
#include "levels/level5/hoard.h"

#include <algorithm>

#include "levels/patterns/actions.h"

namespace sevenlock::level5 {

Hoard::Hoard(std::initializer_list<Reward> rewards) {
    // The action keeps its own copy of the list, because the initializer list does not outlive the
    // constructor call.
    const Action retireIfEmpty = [all = std::vector(rewards)](Content& content) {
        const auto isTaken = [&](const Reward& reward) { return content.level().isSet(reward.taken); };
        if (std::ranges::all_of(all, isTaken)) retireCloseUp(content);
    };
    for (int k = 1; const Reward& reward : rewards) {
        spots_.push_back({reward.item, reward.taken, retireIfEmpty, numbered("pt", k++)});
    }
}

void Hoard::arm(Content& content) const {
    for (const PickupSpot& spot : spots_) spot.arm(content);
}

std::vector<RoomMirror::Detail> Hoard::leftOver() const {
    std::vector<RoomMirror::Detail> details;
    details.reserve(spots_.size());
    for (const PickupSpot& spot : spots_) details.push_back({spot.picture, unless(spot.taken)});
    return details;
}

}  // namespace sevenlock::level5
