#pragma once

// The second step: an expanded file is cut into symbols, and into the pieces that become their pictures.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "bake/expand.h"
#include "bake/piece.h"

namespace sevenlock::bake {

struct Cutting {
    /// The file itself, or a `data-class` group.
    struct Named {
        Symbol* symbol = nullptr;
        Where where;
        std::optional<Rect> view;
        std::string contents;  ///< A hash, which tells a template that is pasted twice from a clash of names.
        double scale = 1;      ///< At which its pictures are baked.
    };
    /// A named symbol that is placed. Until it is looked up, its placements point at a stand-in, which holds
    /// the `data-hit`, `data-block` and `data-window` of that one instance.
    struct Reference {
        std::string name;
        Where where;
        Symbol* standIn = nullptr;
    };

    std::deque<Symbol> symbols;
    std::deque<Piece> pieces;
    std::vector<Named> named;
    std::vector<Reference> references;
};

void cut(const std::string& name, const Expansion& file, Cutting& cutting, Problems& problems);

}  // namespace sevenlock::bake
