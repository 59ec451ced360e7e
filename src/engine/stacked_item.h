#pragma once

#include <vector>

#include "engine/state_record.h"

namespace sevenlock {

/// An item that stands for several parts of one kind. It is in the strip while at least one is held, and the
/// badge `gtxt` on its clip shows how many.
struct StackedItem {
    int item = 0;
    FieldOf<int> count;
    /// Set as each part is picked up, and as each is used: no more can be held than were found and not used.
    std::vector<Flag> pieces;
    std::vector<Flag> uses;
};

}  // namespace sevenlock
