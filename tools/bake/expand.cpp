/*
 * Copies a source tree into an Expansion, working out repeats, filled-in values and references on
 * the way. `expand` makes one Expander, whose `copy` goes down the tree through `append`. A
 * `<use>` goes to `paste`, while other references go to `define`, which stores the target in
 * Definitions and hands back its new id; both build the target's copies with `instantiate`. These
 * calls share `open_`, `pasted_` and `usedValues_`, so their order matters. The search for
 * unplaced classes comes last, because it reads what copying left in `pasted_`.
 */
#include "bake/expand.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace sevenlock::bake {
namespace {

// `neededBy` cuts ids out of markup by the length of this plus `hashLength`, so new ids must keep
// exactly that length.
constexpr std::string_view idPrefix = "def-";

/// Elements that draw nothing where they stand.
constexpr std::array undrawnTags{"defs",     "linearGradient", "radialGradient", "pattern", "filter",
                                 "clipPath", "mask",           "marker",         "symbol",  "style",
                                 "title",    "desc",           "metadata"};
/// Attributes that say something even when they are written empty.
constexpr std::array flags{"data-loop", "data-block", "data-hidden", "data-field"};

bool holdsClass(const Element& element) {
    return element.has("data-class") || std::ranges::any_of(element.children, holdsClass);
}

// If `to` has the attribute already, its own wins and `from` keeps the other. The copy is made
// before `remove`, because `find` points into the attributes of `from`.
void moveAttribute(Element& from, Element& to, std::string_view name) {
    if (!from.has(name) || to.has(name)) return;
    to.set(*from.find(name));
    from.remove(name);
}

/// Gives a named `<use>` the timeline of its template, so that the name finds the clip that has the frames.
void adoptTimeline(Element& use) {
    if (!use.has("data-name") || use.has("data-frames") || use.has("data-class")) return;
    if (use.children.size() != 1) return;
    Element& pasted = use.children[0];
    if (pasted.has("data-name") || pasted.has("data-on") || pasted.has("data-keys")) return;
    // With nothing but `data-symbol` on it, the pasted element has no transform or style to lose,
    // so the `<use>` can take its place altogether.
    if (pasted.has("data-symbol") && pasted.attributes.size() == 1) {
        moveAttribute(pasted, use, "data-symbol");
        use.children.clear();
    } else if (pasted.has("data-frames") || pasted.has("data-class")) {
        for (const char* name : {"data-frames", "data-class", "data-labels", "data-loop", "data-rate",
                                 "data-block", "data-hidden"}) {
            moveAttribute(pasted, use, name);
        }
        if (pasted.has("transform")) return;
        for (const char* name : {"data-hit", "data-window"}) moveAttribute(pasted, use, name);
    }
}

/// A `<clipPath>` may hold shapes only, so groups in it hand their attributes down and go.
void appendUngrouped(Element element, std::vector<Element>& shapes) {
    // The outer transform goes on the left, so that the child's own still applies first:
    // "translate(1 2)" around "scale(2)" becomes "translate(1 2) scale(2)". For other attributes
    // the child's own value wins. Handing down comes before the recursion, so nested groups pass
    // on what they were given.
    if (element.tag != "g") return shapes.push_back(std::move(element));
    for (Element& child : element.children) {
        for (const Attribute& attribute : element.attributes) {
            if (attribute.name == "transform") {
                child.set("transform", attribute.value + ' ' + std::string(child.value("transform")));
            } else if (!child.has(attribute.name)) {
                child.set(attribute);
            }
        }
        appendUngrouped(std::move(child), shapes);
    }
}

class Expander {
public:
    Expander(const SearchPath& path, Problems& problems) : path_(path), problems_(problems) {}

    Expansion run(const Element& root) && {
        Scope scope;
        problems_.attempt(root.where, [&] { scope.define(root.value("data-with")); });
        result_.root = copy(root, scope);
        expandUnplacedClasses(root, scope);
        return std::move(result_);
    }

private:
    // Walks the source, since the copy has no `<defs>` left. A child of `<defs>` is taken whole or
    // not at all, and it counts as placed only if a `<use>` pointed at that very child, not at
    // something inside it.
    void expandUnplacedClasses(const Element& parent, const Scope& scope) {
        for (const Element& child : parent.children) {
            if (parent.tag != "defs") {
                expandUnplacedClasses(child, scope);
            } else if (holdsClass(child) && !pasted_.contains(&child)) {
                // This copy may itself paste a class that stands further on in the `<defs>`, which
                // is then skipped when its turn comes.
                append(child, scope, result_.unplaced);
            }
        }
    }

    /// Appends a copy of the element for each of its rounds.
    void append(const Element& element, const Scope& scope, std::vector<Element>& copies) {
        // The `data-with` is worked out anew in each round, after the round's own values are
        // known, so it may build on them.
        const Attribute* with = element.find("data-with");
        forEachRound(element, scope, [&](const Scope& round) {
            Scope inner = Scope::within(round);
            if (with) problems_.attempt(with->where, [&] { inner.define(with->value); });
            copies.push_back(copy(element, inner));
        });
    }

    // Without `data-each` there is one visit, in the scope as given. With it, the result counts as
    // depending on values even if the list is constant. A list that cannot be read is noted as a
    // problem and gives no rounds.
    template <typename Visit>
    void forEachRound(const Element& element, const Scope& scope, const Visit& visit) {
        const Attribute* each = element.find("data-each");
        if (!each) return visit(scope);
        usedValues_ = true;
        problems_.attempt(each->where, [&] {
            for (const Scope& round : scope.each(each->value)) visit(round);
        });
    }

    /// The copies of what a reference points at. Its own `data-with` only gives defaults.
    std::vector<Element> instantiate(Target target) {
        // Elements are compared by address, so a template that uses itself, directly or through
        // others, is caught here instead of recursing without end.
        const Element& element = *target.element;
        if (std::ranges::count(open_, &element) > 0) {
            throw Mistake("#" + std::string(element.value("id")) + " refers to itself");
        }
        if (const Attribute* with = element.find("data-with")) {
            problems_.attempt(with->where, [&] { target.scope.defineDefaults(with->value); });
        }
        std::vector<Element> copies;
        const auto addCopy = [&](const Scope& scope) { copies.push_back(copy(element, scope)); };
        open_.push_back(&element);
        // The scope already holds the values of the round that the id named, and going through
        // `data-each` again would give copies of the other rounds too.
        if (target.oneRound) {
            addCopy(target.scope);
        } else {
            forEachRound(element, target.scope, addCopy);
        }
        // `copy` notes a Mistake instead of letting it through, so this is reached even when
        // something inside the element is wrong.
        open_.pop_back();
        return copies;
    }

    // Text, attributes and references are attempted one by one, so a bad one is left out and noted
    // while the rest is still checked. A `<use>` returns early: its children come from `paste`,
    // not from the source.
    Element copy(const Element& element, const Scope& scope) {
        Element result{.tag = element.tag, .where = element.where};
        problems_.attempt(element.where, [&] { result.text = fill(element.text, scope); });
        result.attributes.reserve(element.attributes.size());
        for (const Attribute& attribute : element.attributes) {
            problems_.attempt(attribute.where, [&] { copyAttribute(attribute, scope, result); });
        }
        if (element.tag == "use") {
            problems_.attempt(element.where, [&] { paste(result, scope); });
            return result;
        }
        // Gradients, filters and the like are left out here, and come in through `define` once
        // something refers to them.
        for (const Element& child : element.children) {
            if (std::ranges::count(undrawnTags, child.tag) == 0) append(child, scope, result.children);
        }
        if (element.tag == "clipPath") {
            // `std::exchange` empties the list first, because the loop appends to the very vector
            // whose old contents it reads.
            for (Element& child : std::exchange(result.children, {})) {
                appendUngrouped(std::move(child), result.children);
            }
        }
        return result;
    }

    std::string fill(const std::string& text, const Scope& scope) {
        if (text.find('{') == std::string::npos) return text;
        usedValues_ = true;
        return scope.fill(text);
    }

    void copyAttribute(const Attribute& attribute, const Scope& scope, Element& to) {
        const std::string& name = attribute.name;
        if (name == "id" || name == "data-each" || name == "data-with") return;
        std::string value = fill(attribute.value, scope);
        // A value that fills in to nothing drops its attribute, so an expression can switch one
        // off: `data-loop=""` is kept, but `data-loop="{…}"` that comes out blank is not.
        if (trimmed(value).empty() && !(attribute.value.empty() && std::ranges::count(flags, name) > 0))
            return;
        // The href of a `<use>` keeps the id as written, for `paste` to follow. Elsewhere, as on a
        // gradient that inherits from another, it is pointed at the new id.
        if (name == "href") {
            if (!value.starts_with('#')) throw Mistake("href must be an #id, not " + inQuotes(value));
            if (to.tag != "use") value = '#' + define(value.substr(1), attribute.where, scope);
        }
        // In "url(#a)" the hash is at 4 and the end at 6, so the one character between them is
        // replaced. Quotes end an id too, which allows "url('#a')".
        for (std::size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at + 1)) {
            const std::size_t hash = value.find('#', at);
            const std::size_t end = value.find_first_of(")'\" ", hash);
            if (end == std::string::npos) throw Mistake(inQuotes(value) + " is not of the form url(#id)");
            const std::size_t length = end - hash - 1;
            value.replace(hash + 1, length, define(value.substr(hash + 1, length), attribute.where, scope));
        }
        to.attributes.push_back({name, std::move(value), attribute.where});
    }

    /// Adds a gradient, filter or the like to the definitions, and returns its id there.
    std::string define(std::string_view id, const Where& from, const Scope& scope) {
        const Target target = findId(path_, id, from, scope);
        if (const auto known = constantIds_.find(target.element); known != constantIds_.end()) {
            return known->second;
        }
        // Cleared so that the flag tells of this definition alone. If it stays clear, the id is
        // kept and the definition is not built again for other scopes. Afterwards the old state is
        // joined back in, so a definition that refers to one with values counts as depending on
        // values itself.
        const bool usedBefore = std::exchange(usedValues_, false);
        std::vector<Element> copies = instantiate(target);
        if (copies.size() != 1) throw Mistake("#" + std::string(id) + " is repeated by data-each");
        if (const Element* marked = copies[0].markedDescendant()) {
            problems_.add(marked->where, "a <" + copies[0].tag + "> cannot hold clips");
        }
        std::string newId = result_.definitions.add(copies[0]);
        if (!usedValues_) constantIds_.emplace(target.element, newId);
        usedValues_ = usedValues_ || usedBefore;
        return newId;
    }

    /// Turns a `<use>` into a group around a copy of what it points at.
    void paste(Element& use, const Scope& scope) {
        use.tag = "g";
        // SVG applies x and y inside the transform, so the translation goes last: "scale(2)" with
        // x="3" becomes "scale(2) translate(3 0)", which moves the contents by 6.
        if (use.has("x") || use.has("y")) {
            const auto offset = [&](const char* name) { return use.has(name) ? use.find(name)->value : "0"; };
            use.set("transform", std::string(use.value("transform")) + " translate(" + offset("x") + ' ' +
                                     offset("y") + ')');
        }
        // Looked up only now, because setting the transform above may move the attributes in
        // memory. `copyAttribute` let the href in only if it starts with '#', so one character can
        // be cut off.
        if (const Attribute* href = use.find("href")) {
            const Target target = findId(path_, std::string_view(href->value).substr(1), href->where, scope);
            pasted_.insert(target.element);
            use.children = instantiate(target);
        }
        for (Element& pasted : use.children) {
            // Only an `<svg>` gives a viewBox its effect, so a symbol that has one becomes that,
            // sized by the `<use>`.
            if (pasted.tag != "symbol") continue;
            pasted.tag = pasted.has("viewBox") ? "svg" : "g";
            for (const char* name : {"width", "height"}) {
                if (use.has(name)) pasted.set(*use.find(name));
            }
        }
        for (const char* name : {"href", "x", "y", "width", "height"}) use.remove(name);
        adoptTimeline(use);
    }

    const SearchPath& path_;
    Problems& problems_;
    Expansion result_;
    std::vector<const Element*> open_;  ///< The references that are being followed.
    // Source elements that a `<use>` pointed at, by address. Those in `<defs>` are then not
    // unplaced.
    std::set<const Element*> pasted_;
    /// The definitions that come out the same in every scope, which `usedValues_` finds out.
    std::map<const Element*, std::string> constantIds_;
    // Set by `fill` and `forEachRound`, and read and reset by `define`.
    bool usedValues_ = false;
};

}  // namespace

std::string Definitions::add(const Element& definition) {
    std::string markup;
    definition.appendMarkup(markup);
    std::string id = std::string(idPrefix) + hashOf(markup);
    markup.insert(1 + definition.tag.size(), " id=" + inQuotes(id));
    markupById_.emplace(id, std::move(markup));
    return id;
}

// Every '#' is tried, and colours simply find nothing. `seen` has each definition added once. The
// views stay valid while `needed` grows, because they point into the map.
std::string Definitions::neededBy(std::string_view markup) const {
    std::string needed;
    std::set<std::string_view> seen;
    std::vector<std::string_view> unread{markup};
    while (!unread.empty()) {
        const std::string_view text = unread.back();
        unread.pop_back();
        for (std::size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
            const auto found = markupById_.find(text.substr(at + 1, idPrefix.size() + hashLength));
            if (found == markupById_.end() || !seen.insert(found->first).second) continue;
            needed += found->second;
            unread.emplace_back(found->second);
        }
    }
    return needed;
}

Expansion expand(const Source& source, const SearchPath& path, Problems& problems) {
    return Expander(path, problems).run(source.root);
}

}  // namespace sevenlock::bake
