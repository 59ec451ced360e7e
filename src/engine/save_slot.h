#pragma once

#include <optional>
#include <string>

#include "platform/storage.h"

namespace sevenlock {

/// One level's saved game: read at its first use, and written only by `flush`.
class SaveSlot {
public:
    SaveSlot(Storage& storage, std::string name) : storage_(storage), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    SlotData& data();
    /// Writes the game, unless storage holds it already. If storage refuses, the game is still there to
    /// continue for as long as the app runs, and this gives false.
    bool flush() { return storage_.holds(name_, data()) || storage_.write(name_, data()); }
    /// Why what storage holds could not be read, if something stood in the way.
    std::string trouble() { return storage_.trouble(name_); }
    void clear();
    /// Empties the slot without destroying what it held.
    void setAside();

private:
    Storage& storage_;
    std::string name_;
    std::optional<SlotData> data_;
};

}  // namespace sevenlock
