#pragma once

#include "engine/state_record.h"

namespace sevenlock {

/// An item that stands for several parts of one kind. It is in the strip while at least one is held, and the
/// badge `gtxt` on its clip shows how many.
struct StackedItem {
    int item = 0;
    FieldOf<int> count;
};

}  // namespace sevenlock
