#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <string>

#include "platform/clip.h"

namespace sevenlock {

// A table that the code and the art must agree on, such as a heading for each of a lock's arrow buttons, is
// read through these. An entry that it lacks is a defect of the clip that asked: the answer is null, and the
// caller leaves undone what needed it. Play goes on.

/// The entry at `index`, from 0.
template <class Table>
auto* entryOf(const Clip& asker, Table& table, std::ptrdiff_t index) {
    using Entry = std::remove_reference_t<decltype(*std::begin(table))>;
    if (index >= 0 && index < std::ssize(table)) return &std::begin(table)[index];
    asker.reportMissing("entry " + std::to_string(index) + " in a table of " +
                        std::to_string(std::size(table)));
    return static_cast<Entry*>(nullptr);
}

/// The entry under `key`.
template <class Key, class Entry, class Order>
const Entry* entryOf(const Clip& asker, const std::map<Key, Entry, Order>& table, const Key& key) {
    if (const auto found = table.find(key); found != table.end()) return &found->second;
    asker.reportMissing("entry " + std::to_string(key) + " in a table of " + std::to_string(table.size()));
    return nullptr;
}

}  // namespace sevenlock
