/*
 * Keeps one game in memory, reading storage at the first `data` call unless the slot was emptied
 * before.
 */
#include "engine/save_slot.h"

namespace sevenlock {

SlotData& SaveSlot::data() {
    if (!data_) data_ = storage_.read(name_);
    return *data_;
}

void SaveSlot::clear() {
    data_.emplace();
    storage_.erase(name_);
}

void SaveSlot::setAside() {
    data_.emplace();
    storage_.setAside(name_);
}

}  // namespace sevenlock
