#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/element.h"

namespace sevenlock::bake {

/// One SVG file as it was written. Elements point at it, so it stays where it is.
struct Source {
    /// An element with an id.
    struct Named {
        const Element* element = nullptr;
        /// The outermost element with an id around it, or null. From inside that one it cannot be overridden.
        const Element* owner = nullptr;
    };

    explicit Source(const std::filesystem::path& file);
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    std::string path;
    Problems problems{path};
    Element root;  ///< Without a tag if the file could not be read.
    std::multimap<std::string, Named, std::less<>> ids;
    std::vector<Named> computedIds;  ///< Those with a `{…}` in their id.

    bool readable() const { return !root.tag.empty(); }
};

}  // namespace sevenlock::bake
