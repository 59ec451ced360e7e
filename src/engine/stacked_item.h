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

/// A single item's time in the strip: from the take that sets `taken` until every one of `ends` is set, by
/// its use or by the take of what it turns into. An item that comes back into the strip has one for each time
/// it is taken.
struct Holding {
    int item = 0;
    Flag taken;
    std::vector<Flag> ends;  ///< None for an item that is kept to the end; two for one that is used twice.
};

}  // namespace sevenlock
