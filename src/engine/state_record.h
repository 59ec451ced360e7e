#pragma once

#include <concepts>

#include "engine/save_slot.h"
#include "engine/saved_fields.h"

namespace sevenlock {

/// A level's progress. It lives as long as the app; each level derives its own and declares its flags in it.
struct StateRecord {
    /// `highestHotspot` is that of the level's fullest room.
    StateRecord(Storage& storage, std::string slot, int highestHotspot) : saveSlot(storage, std::move(slot)) {
        fields.number("TopCount", TopCount, {0, highestHotspot});
    }
    virtual ~StateRecord() = default;

    /// Every field back to its start value. The slot is cleared separately.
    void resetFields() { fields.reset(); }
    /// Notes that no close-up is open.
    virtual void clearCloseUp() {
        TopCount = 0;
        HitClip = false;
    }

    SaveSlot saveSlot;  ///< The level's save slot.
    SavedFields fields;

    int TopCount = 0;                     ///< The number of the open close-up, 0 for none.
    SAVED_NUMBER(lastFrame, 0, {0, 99});  ///< The frame of the room entered last: where Continue goes.
    SAVED_FLAGS(HitClip);                 ///< A close-up is open or closing, so no other opens.
    SAVED_KEYS(unused({"ClueCount"}, 0));
    SAVED_KEYS(unused({"menu_clicked"}, false));
};

/// Names a field of some level's record, as `&Level2State::open3` does, for code that serves every level.
template <class T>
class FieldOf {
public:
    /// Names no field.
    FieldOf() = default;
    template <std::derived_from<StateRecord> Record>
    FieldOf(T Record::*member) : member_(static_cast<T StateRecord::*>(member)) {}

    T& in(StateRecord& record) const { return record.*member_; }
    explicit operator bool() const { return member_ != nullptr; }

private:
    T StateRecord::*member_ = nullptr;
};

using Flag = FieldOf<bool>;

}  // namespace sevenlock
