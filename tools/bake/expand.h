#pragma once

// The first step: repeats, templates and `{…}` are worked out, and references are resolved.

#include <map>
#include <string>
#include <vector>

#include "bake/id_search.h"

namespace sevenlock::bake {

/// The gradients, filters and the like of one file. Each is renamed after its contents, so a picture's markup
/// changes exactly when something that it depends on does.
class Definitions {
public:
    /// Returns its new id.
    std::string add(const Element& definition);
    /// The markup of all that `markup` refers to, directly or not.
    std::string neededBy(std::string_view markup) const;

private:
    std::map<std::string, std::string, std::less<>> markupById_;
};

/// A file without `<use>`, `<defs>`, ids, `data-each` or `data-with`.
struct Expansion {
    Element root;
    std::vector<Element> unplaced;  ///< What its `<defs>` hold of `data-class` groups.
    Definitions definitions;
};

Expansion expand(const Source& source, const SearchPath& path, Problems& problems);

}  // namespace sevenlock::bake
