#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/level.h"

namespace sevenlock {

struct LevelEntry {
    std::string symbol;  ///< Of its document clip.
    std::shared_ptr<StateRecord> record;
    std::function<std::unique_ptr<Level>(const LevelContext&)> create;
};

/// The levels by their menu slots, from 1.
using LevelTable = std::map<int, LevelEntry>;

/// The entry of a document class, which names its state record as `Vars`. `settings` go to its constructor.
template <class Document, class... Settings>
LevelEntry levelEntry(std::string symbol, Storage& storage, Settings... settings) {
    const auto record = std::make_shared<typename Document::Vars>(storage);
    return {std::move(symbol), record, [=](const LevelContext& context) {
                return std::make_unique<Document>(context, *record, settings...);
            }};
}

}  // namespace sevenlock
