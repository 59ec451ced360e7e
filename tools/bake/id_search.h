#pragma once

#include <string_view>
#include <vector>

#include "bake/scope.h"
#include "bake/source.h"

namespace sevenlock::bake {

/// Where a file looks for ids, nearest first: itself, its folder's defs files, the kit's.
using SearchPath = std::vector<std::vector<const Source*>>;

struct Target {
    const Element* element = nullptr;
    Scope scope;
    bool oneRound =
        false;  ///< The id is that of one round of the element's `data-each`, which `scope` holds.
};

/// The element that an id written at `from` stands for. A Mistake if there is none, or no telling which.
Target findId(const SearchPath& path, std::string_view id, const Where& from, const Scope& scope);

}  // namespace sevenlock::bake
