/*
 * Reads an SVG file into a tree of Elements that know their line, and indexes the elements that
 * have an id. Parser loads the text, lets pugixml parse it in place, and copies the nodes into
 * Elements while it tidies their attributes. Faults go into the problems of the Source and do not
 * stop the reading, except for bad XML or a wrong root, which leave the root without a tag. The
 * index points into the finished tree, so it is built last and the tree must not be rearranged
 * afterwards.
 */
#include "bake/source.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "bake/files.h"

namespace sevenlock::bake {
namespace {

// The data attributes that are accepted. Another one is reported and dropped, so a new one must be
// added here before anything later can see it.
constexpr std::array dataAttributes{"data-name", "data-frames", "data-labels", "data-loop",   "data-rate",
                                    "data-on",   "data-keys",   "data-pivot",  "data-class",  "data-symbol",
                                    "data-hit",  "data-block",  "data-window", "data-hidden", "data-field",
                                    "data-each", "data-with",   "data-detail"};

class Parser {
public:
    explicit Parser(Source& source) : source_(source), text_(readFile(source.path).value_or("")) {
        // The line ends are noted before parsing, because pugixml overwrites parts of the text as
        // it parses in place.
        for (std::size_t at = 0; at < text_.size(); ++at) {
            if (text_[at] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    Element parse() {
        // Parsed in place, every name points into the text, which gives its line.
        pugi::xml_document document;
        // Blank text is kept because spaces count inside <text>. Naming UTF-8 spares pugixml a
        // conversion into another buffer, after which names would no longer point into text_.
        const auto result = document.load_buffer_inplace(
            text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
        if (!result) {
            const bool inAttribute = result.status == pugi::status_bad_attribute;
            source_.problems.add(at(result.offset),
                                 std::string("bad XML: ") + result.description() +
                                     (inAttribute ? " (a flag is written name=\"\")" : ""));
            return {};
        }
        Element root = convert(document.document_element(), false);
        if (root.tag == "svg") return root;
        source_.problems.add(root.where, "the root element must be <svg>");
        return {};
    }

private:
    Where at(std::ptrdiff_t offset) const {
        const auto line = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1;
        return {&source_.path, static_cast<int>(line), static_cast<int>(offset)};
    }

    // Copies a node and all below it. inText says whether a <text> is around the node, and it
    // stays true for everything inside, such as a <tspan>.
    Element convert(pugi::xml_node node, bool inText) {
        Element element{.tag = node.name(), .where = at(node.offset_debug())};
        if (element.tag == "feDropShadow") {
            source_.problems.add(element.where, "feDropShadow draws nothing in librsvg: use url(#drop)");
        } else if (element.tag == "style") {
            source_.problems.add(element.where, "<style> is not supported: put attributes on a group");
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            add(element, {attribute.name(), attribute.value(), at(attribute.name() - text_.data())});
        }
        // Must follow the loop above: an attribute that came after an unpacked style could
        // otherwise be reported as given twice.
        unpackStyle(element);
        inText = inText || element.tag == "text";
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(convert(child, inText));
            } else if (inText) {
                // Text becomes a child without a tag, which keeps its place among the sibling
                // elements. Text outside <text> is left out.
                element.children.push_back({.text = child.value(), .where = at(child.offset_debug())});
            }
        }
        return element;
    }

    void add(Element& element, Attribute attribute) {
        // Renamed before the checks, so an element with both spellings is reported. The first one
        // stays.
        if (attribute.name == "xlink:href") attribute.name = "href";
        if (attribute.isData() && std::ranges::count(dataAttributes, attribute.name) == 0) {
            source_.problems.add(attribute.where, "unknown attribute " + attribute.name);
        } else if (element.has(attribute.name)) {
            source_.problems.add(attribute.where, "bad XML: " + attribute.name + " is given twice");
        } else {
            element.attributes.push_back(std::move(attribute));
        }
    }

    /// Makes attributes of a `style`, so that nothing later has to look in two places.
    void unpackStyle(Element& element) {
        if (!element.has("style")) return;
        // A copy, because the views below point into its value while the element's own style is
        // removed.
        const Attribute style = *element.find("style");
        element.remove("style");
        std::string kept;
        for (const std::string_view declaration : split(style.value, ";")) {
            const std::string_view name = trimmed(declaration.substr(0, declaration.find(':')));
            // A declaration without a colon equals its own name and is kept too, so splitPair
            // never throws here. "fill:red;isolation:isolate" becomes fill="red" and
            // style="isolation:isolate;".
            if (name == declaration || name == "mix-blend-mode" || name == "isolation" || name == "font" ||
                name == "transform") {
                kept.append(declaration).append(";");  // These are no attributes, or differ from them.
            } else {
                element.set(
                    {std::string(name), std::string(splitPair(declaration, ':').second), style.where});
            }
        }
        if (!kept.empty()) element.set({"style", kept, style.where});
    }

    Source& source_;
    std::string text_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

// Walks the tree below parent, whose own id is not entered. Ids that occur twice are both kept,
// for ids is a multimap.
void indexIds(Source& source, const Element& parent, const Element* owner) {
    for (const Element& element : parent.children) {
        const std::string_view id = element.value("id");
        if (id.find('{') != std::string_view::npos) {
            source.computedIds.push_back({&element, owner});
        } else if (!id.empty()) {
            source.ids.emplace(id, Source::Named{&element, owner});
        }
        // The outermost id wins: with c inside b inside a, the owner of both b and c is a, and a
        // has none.
        indexIds(source, element, owner || id.empty() ? owner : &element);
    }
}

}  // namespace

Source::Source(const std::filesystem::path& file) : path(file.string()) {
    // Parser uses path and problems, which are ready by now because they are declared before root.
    root = Parser(*this).parse();
    indexIds(*this, root, nullptr);
}

}  // namespace sevenlock::bake
