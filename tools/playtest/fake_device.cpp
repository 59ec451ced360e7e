/*
 * Stands in for a phone's storage, sound, network and browser in memory, keeping counts and
 * contents that a caller can inspect.
 */
#include "playtest/fake_device.h"

namespace sevenlock {

SlotData MemoryStorage::read(std::string_view slot) {
    const auto file = files.find(slot);
    if (file == files.end()) return {};
    if (auto data = decodeSlot(file->second)) return std::move(*data);
    // Moves the unreadable slot away, so the next read finds none.
    setAside(slot);
    return {};
}

bool MemoryStorage::write(std::string_view slot, const SlotData& data) {
    ++writes;
    // A refused write leaves the old contents.
    if (!full) files[std::string(slot)] = encodeSlot(data);
    return !full;
}

bool MemoryStorage::holds(std::string_view slot, const SlotData& data) {
    const auto file = files.find(slot);
    return file != files.end() && file->second == encodeSlot(data);
}

void MemoryStorage::setAside(std::string_view slot) {
    // An absent slot gives an empty node, and nothing happens.
    if (auto file = files.extract(std::string(slot))) filesSetAside[file.key()] = std::move(file.mapped());
}

void FakeDevice::loop(std::string_view name) {
    music = name;
    ++musicStarts;
}

std::optional<std::vector<NetworkInterface>> FakeDevice::interfaces() {
    // A list that is set but empty still replaces the default.
    return listed.value_or(std::vector<NetworkInterface>{{"wlan0", online}});
}

void FakeDevice::open(std::string_view address) {
    if (address.empty()) return;
    opened.emplace_back(address);
    if (!browserWorks) ++unopened;
}

}  // namespace sevenlock
