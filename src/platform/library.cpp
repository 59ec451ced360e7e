/*
 * Makes a symbol's clip and finds its arrival frame, both by name from tables of bound functions.
 * Arrival lookups are cached by the symbol's address, so binding a factory has to empty that
 * cache.
 */
#include "platform/library.h"

#include "platform/stage.h"

namespace sevenlock {

std::unique_ptr<Clip> Library::make(const Symbol& symbol) const {
    const auto factory = factories_.find(symbol.name);
    return factory == factories_.end() ? std::make_unique<Clip>() : factory->second();
}

int Library::arrivalFrame(const Symbol& symbol, const Clip& where) const {
    auto [resolved, added] = resolved_.try_emplace(&symbol, nullptr);
    if (added) {
        // A miss is kept as null too, so a symbol without an arrival function is not searched for
        // again and gives frame 0.
        const auto arrival = arrivals_.find(symbol.name);
        resolved->second = arrival == arrivals_.end() ? nullptr : &arrival->second;
    }
    return resolved->second == nullptr ? 0 : (*resolved->second)(symbol, where);
}

void Library::check(Stage& stage) const {
    for (const auto& [symbol, factory] : factories_) {
        const std::string fullName = folder_ + '/' + symbol;
        if (stage.art().find(fullName) == nullptr)
            stage.log().defect("no symbol " + fullName + " to bind to");
    }
}

void Library::bindFactory(std::string_view symbol, Factory factory) {
    factories_.insert_or_assign(std::string(symbol), std::move(factory));
    // The cache holds pointers into `arrivals_`, so it is emptied before an entry there is erased.
    resolved_.clear();
    // A symbol bound again arrives as its new class says.
    if (const auto arrival = arrivals_.find(symbol); arrival != arrivals_.end()) arrivals_.erase(arrival);
}

}  // namespace sevenlock
