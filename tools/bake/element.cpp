/*
 * Looks up and changes the attributes of elements, writes elements back out as markup, and
 * collects problems as lines of text. A text node is an element with an empty tag, and its text is
 * escaped again on the way out.
 */
#include "bake/element.h"

#include <algorithm>

namespace sevenlock::bake {
namespace {

void appendEscaped(std::string& markup, std::string_view text) {
    // Goes letter by letter, so the ampersand of an added entity is not escaped again. Quotes are
    // replaced because attribute values pass through here too.
    for (const char letter : text) {
        switch (letter) {
            case '&': markup += "&amp;"; break;
            case '<': markup += "&lt;"; break;
            case '>': markup += "&gt;"; break;
            case '"': markup += "&quot;"; break;
            default: markup += letter;
        }
    }
}

void appendOpeningTag(std::string& markup, const Element& element) {
    markup.append("<").append(element.tag);
    for (const Attribute& attribute : element.attributes) {
        markup.append(" ").append(attribute.name).append("=\"");
        appendEscaped(markup, attribute.value);
        markup += '"';
    }
    markup += '>';
}

}  // namespace

// The first problem at a place wins, even if a later one says something else.
void Problems::add(const Where& where, const std::string& what) {
    // One line for each place, however often it is repeated or pasted.
    if (!places_.emplace(where.file, where.offset).second) return;
    lines_.push_back(where.text() + ": " + what + (where.file == file_ ? "" : " (used by " + *file_ + ")"));
}

const Attribute* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// A missing attribute and an empty one look the same here; find tells them apart.
std::string_view Element::value(std::string_view name) const {
    const Attribute* attribute = find(name);
    return attribute ? attribute->value : std::string_view();
}

// Removing first keeps a name from appearing twice, and moves a changed attribute to the end.
void Element::set(Attribute attribute) {
    remove(attribute.name);
    attributes.push_back(std::move(attribute));
}

void Element::remove(std::string_view name) {
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

bool Element::isMarked() const {
    return std::ranges::any_of(attributes, &Attribute::isData);
}

const Element* Element::markedDescendant() const {
    for (const Element& child : children) {
        // Searches depth first, so the result is the first marked element in document order.
        if (child.isMarked()) return &child;
        if (const Element* found = child.markedDescendant()) return found;
    }
    return nullptr;
}

// Leaves the element open; the caller adds the contents and the closing tag.
std::string Element::openingTag() const {
    std::string markup;
    appendOpeningTag(markup, *this);
    return markup;
}

void Element::appendMarkup(std::string& markup) const {
    if (tag.empty()) return appendEscaped(markup, text);
    appendOpeningTag(markup, *this);
    for (const Element& child : children) child.appendMarkup(markup);
    markup.append("</").append(tag).append(">");
}

}  // namespace sevenlock::bake
