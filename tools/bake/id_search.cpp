/*
 * Resolves an id to an element and the scope to copy it in. `findId` goes through the levels of
 * the search path and gathers candidates from each, both ids written plainly and ids computed from
 * values. An owner around the reference decides at once; otherwise the nearest level with
 * candidates is narrowed down until one is left.
 */
#include "bake/id_search.h"

#include <algorithm>
#include <functional>

namespace sevenlock::bake {
namespace {

struct Candidate {
    Target target;
    const Element* owner = nullptr;
};

// The end is estimated from the last descendant, as no end is stored: an element at 100 whose last
// descendant starts at 180, with its last attribute at 195, encloses 100 to 195.
bool encloses(const Element& element, const Where& place) {
    const Element* last = &element;
    while (!last->children.empty()) last = &last->children.back();
    int end = last->where.offset;
    for (const Attribute& attribute : last->attributes) end = std::max(end, attribute.where.offset);
    return place.file == element.where.file && place.offset >= element.where.offset && place.offset <= end;
}

void addIfComputedAs(std::vector<Candidate>& candidates, const Source::Named& named, std::string_view id,
                     const Scope& scope) {
    const std::string_view pattern = named.element->value("id");
    // Compares the fixed start first, to save filling in every round: for "leaf-{n}", the id
    // "leaf-3" goes on and "stem-3" does not.
    if (!id.starts_with(pattern.substr(0, pattern.find('{')))) return;
    const std::string_view each = named.element->value("data-each");
    try {
        for (const Scope& round : each.empty() ? std::vector{Scope::within(scope)} : scope.each(each)) {
            // Marked as one round, so that the element is copied with these values and not
            // repeated.
            if (round.fill(pattern) == id) candidates.push_back({{named.element, round, true}, named.owner});
        }
    } catch (const Mistake&) {
        // Its id needs values that are not known here, so it is not the one.
    }
}

std::vector<Candidate> candidatesIn(const std::vector<const Source*>& sources, std::string_view id,
                                    const Scope& scope) {
    std::vector<Candidate> candidates;
    for (const Source* source : sources) {
        for (auto [entry, end] = source->ids.equal_range(id); entry != end; ++entry) {
            candidates.push_back({{entry->second.element, Scope::within(scope)}, entry->second.owner});
        }
        for (const Source::Named& named : source->computedIds) addIfComputedAs(candidates, named, id, scope);
    }
    return candidates;
}

/// Keeps the candidates that pass the test, if any does.
template <typename Test>
void prefer(std::vector<Candidate>& candidates, const Test& test) {
    if (std::ranges::any_of(candidates, test)) std::erase_if(candidates, std::not_fn(test));
}

}  // namespace

Target findId(const SearchPath& path, std::string_view id, const Where& from, const Scope& scope) {
    std::vector<Candidate> nearest;
    for (const auto& sources : path) {
        std::vector<Candidate> candidates = candidatesIn(sources, id, scope);
        for (const Candidate& candidate : candidates) {
            if (candidate.owner && encloses(*candidate.owner, from)) return candidate.target;
        }
        // The search goes on after the first find, since an owner that encloses the reference wins
        // even from a later level.
        if (nearest.empty()) nearest = std::move(candidates);
    }
    if (nearest.empty()) throw Mistake("unknown id #" + std::string(id));
    // The order counts: the reference's own file comes before ids without an owner. An owned id
    // can still be found from outside if nothing better is left.
    prefer(nearest, [&](const Candidate& one) { return one.target.element->where.file == from.file; });
    prefer(nearest, [](const Candidate& one) { return one.owner == nullptr; });
    if (nearest.size() > 1) {
        throw Mistake("#" + std::string(id) + " is defined both at " +
                      nearest[0].target.element->where.text() + " and at " +
                      nearest[1].target.element->where.text());
    }
    return nearest[0].target;
}

}  // namespace sevenlock::bake
