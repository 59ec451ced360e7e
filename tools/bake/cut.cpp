#include "bake/cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "bake/values.h"

namespace sevenlock::bake {
namespace {

/// Attributes that act on a group as a whole, and are not inherited.
constexpr std::array effectAttributes{"filter", "clip-path", "mask", "style", "display"};
constexpr std::array layoutAttributes{"transform", "opacity", "viewBox", "width", "height", "version"};
constexpr std::array placementAttributes{"data-on", "data-keys", "data-pivot", "data-detail"};

bool isAmong(const Attribute& attribute, std::span<const char* const> names) {
    return std::ranges::count(names, attribute.name) > 0;
}

bool isTranslation(const Matrix& m) {
    return m == Matrix::translation({m.tx, m.ty});
}

std::string transformText(const Matrix& m) {
    std::string text = "matrix(";
    for (const double number : {m.a, m.b, m.c, m.d, m.tx, m.ty}) text += printed(number) + ' ';
    text.back() = ')';
    return text;
}

std::string transformed(const std::string& markup, const Matrix& matrix) {
    return matrix == Matrix{} ? markup : "<g transform=\"" + transformText(matrix) + "\">" + markup + "</g>";
}

// Starts at 1, so a clip that only shrinks does not lower the result. Keys of 0.5 and -3 give 3,
// as a mirrored clip is just as large.
double largestScale(const std::vector<Track>& tracks) {
    double largest = 1;
    for (const Track& track : tracks) {
        if (track.property != Track::Property::scaleX && track.property != Track::Property::scaleY) continue;
        for (const Track::Key& key : track.keys) largest = std::max(largest, std::abs(key.value));
    }
    return largest;
}

std::string textOf(const Element& element) {
    std::string text = element.text;
    for (const Element& child : element.children) text += textOf(child);
    return text;
}

/// What the groups around an element mean for it.
struct Context {
    struct Effect {
        std::string openingTag;
        Matrix toEffect;  ///< From the coordinates here to those of the group that has the effect.
    };

    Symbol* parent = nullptr;
    const Symbol* timeline = nullptr;
    Point shift;  ///< Of the plain groups since `parent`.
    Matrix toFile;
    double zoom = 1;
    double detail = 1;
    bool keyed = false;
    bool fixed = true;  ///< Neither code nor keys can move it.
    Element inherited{.tag = "g"};
    std::vector<Effect> effects;  ///< Innermost first.

    // The longer of the two transformed unit axes: a stretch of 2 by 3 gives 3, and a pure
    // rotation gives 1.
    double scale() const { return std::max(std::hypot(toFile.a, toFile.b), std::hypot(toFile.c, toFile.d)); }

    void transform(const Matrix& matrix) {
        toFile = toFile * matrix;
        for (Effect& effect : effects) effect.toEffect = effect.toEffect * matrix;
    }

    // Must follow transform, because a new effect starts with an identity matrix that stands for
    // the group's own coordinates. Effects are kept apart, as each acts on its group as a whole,
    // while other attributes merge and the innermost value wins.
    void inherit(const Element& group) {
        Element effect{.tag = "g"};
        for (const Attribute& attribute : group.attributes) {
            if (attribute.isData() || attribute.name.starts_with("xmlns")) continue;
            if (isAmong(attribute, layoutAttributes)) continue;
            (isAmong(attribute, effectAttributes) ? effect : inherited).set(attribute);
        }
        if (!effect.attributes.empty()) effects.insert(effects.begin(), {effect.openingTag(), {}});
    }

    std::string wrap(const std::string& elements) const {
        std::string markup = inherited.openingTag() + elements + "</g>";
        for (const Effect& effect : effects) {
            // The markup is moved into the coordinates of the effect, wrapped there and moved
            // back. For a child that stands 10 to the right in a clipped group, it is shifted by
            // 10, clipped, then shifted by -10, so the clip falls where the group has it.
            markup = transformed(effect.openingTag + transformed(markup, effect.toEffect) + "</g>",
                                 effect.toEffect.inverse());
        }
        return markup;
    }
};

class Cutter {
public:
    Cutter(const Expansion& file, Cutting& cutting, Problems& problems)
        : file_(file), cutting_(cutting), problems_(problems) {}

    void run(const std::string& name) {
        const Element& root = file_.root;
        forbid(root,
               {"data-name", "data-on", "data-keys", "data-pivot", "data-class", "data-symbol", "data-hidden",
                "data-field", "data-detail"},
               "on the root");
        // Read before any child is cut, because addPiece uses the view for percentages and for the
        // bounds of a piece.
        read(root, "viewBox", view_, rectOf);
        Symbol& symbol = newSymbol(root, 1);
        symbol.name = name;
        cutting_.named.push_back({&symbol, root.where, view_});

        Context context{.parent = &symbol, .timeline = &symbol};
        // A default that the root and the groups below can override, as set replaces an attribute
        // of the same name.
        context.inherited.set("font-family", "Lato");
        context.inherit(root);
        cutChildren(root.children, context);
        for (const Element& element : file_.unplaced) cutUnplaced(element, context);
    }

private:
    /// Sets `value` from an attribute, if the element has it and it makes sense.
    template <typename Value, typename Parse>
    void read(const Element& element, std::string_view name, Value& value, const Parse& parse) {
        if (const Attribute* attribute = element.find(name)) {
            problems_.attempt(attribute->where, [&] { value = parse(attribute->value); });
        }
    }

    void forbid(const Element& element, std::initializer_list<const char*> names, const std::string& place) {
        for (const char* name : names) {
            if (const Attribute* found = element.find(name)) {
                problems_.add(found->where, found->name + " cannot stand " + place);
            }
        }
    }

    void cutUnplaced(const Element& element, Context context) {
        if (element.has("data-class")) {
            context.fixed = false;
            symbolOf(element, context);
            return;
        }
        context.inherit(element);
        for (const Element& child : element.children) cutUnplaced(child, context);
    }

    void cutChildren(std::span<const Element> children, const Context& context) {
        const auto needsPlacing = [](const Element& child) {
            return child.isMarked() || child.markedDescendant();
        };
        while (!children.empty()) {
            // The longest row of plain children becomes one picture. Plain, plain, marked, plain
            // gives a picture, a cut element and another picture, which keeps the drawing order.
            const auto plain =
                children.first(std::ranges::find_if(children, needsPlacing) - children.begin());
            if (plain.empty()) {
                cutElement(children.front(), context);
            } else {
                // The frames are those of the nearest symbol with a timeline, which need not be
                // the parent.
                placeStill(plain, {{1, context.timeline->frames}}, context);
            }
            children = children.subspan(std::max<std::size_t>(1, plain.size()));
        }
    }

    void cutElement(const Element& element, const Context& around) {
        Context context = around;
        read(element, "data-detail", context.detail,
             [&](auto& text) { return around.detail * detailOf(text); });
        const Element* innerClip = element.markedDescendant();
        // Only a group can be taken apart into placements; the inside of any other element stays
        // in its picture.
        if (innerClip && element.tag != "g") {
            return problems_.add(innerClip->where, "a <" + element.tag + "> cannot hold clips");
        }
        const Symbol& timeline = *context.timeline;
        std::vector<Run> runs{{1, timeline.frames}};
        Placement placement{.name = std::string(element.value("data-name")),
                            .hidden = element.has("data-hidden")};
        read(element, "data-on", runs, [&](auto& text) { return runsOf(text, timeline); });
        read(element, "data-keys", placement.tracks, [&](auto& text) { return tracksOf(text, timeline); });
        read(element, "data-pivot", placement.pivot, pointOf);

        // Marks that merely say when and how the element is placed leave it a picture. A data-name
        // or data-hit makes it a symbol, and so does a marked descendant.
        const bool isPicture = !innerClip && std::ranges::all_of(element.attributes, [](const Attribute& a) {
            return !a.isData() || isAmong(a, placementAttributes);
        });
        if (isPicture && placement.tracks.empty()) {
            const Element still = unmarked(element);
            return placeStill({&still, 1}, runs, context);
        }

        const Matrix matrix = matrixOf(element);
        placement.pose = Pose::of(matrix);
        read(element, "opacity", placement.pose.alpha, numberOf);
        Context inner = context;
        inner.transform(matrix);
        // Such a group needs no symbol: its children go straight into the parent, and place adds
        // the offset. Rotation, scale and opacity do not fit in a shift, so a group with any of
        // them becomes a symbol.
        if (!element.isMarked() && isTranslation(matrix) && placement.pose.alpha == 1) {
            inner.shift = inner.shift + Point{matrix.tx, matrix.ty};
            inner.inherit(element);
            return cutChildren(element.children, inner);
        }

        // Nested keys multiply: a clip that grows to 2 inside one that grows to 3 has a zoom of 6.
        inner.zoom *= largestScale(placement.tracks);
        inner.keyed = inner.keyed || !placement.tracks.empty();
        // Keys move a clip and a name lets code move it, so from here down nothing inside counts
        // as fixed. The line above must come first, as it updates keyed.
        inner.fixed = inner.fixed && !inner.keyed && placement.name.empty();
        if (isPicture) {
            const Element contents = contentsOf(element);
            placement.picture = addPiece({&contents, 1}, inner);
        } else {
            placement.symbol = symbolOf(element, inner);
        }
        // Takes the outer context: the pose already holds the element's own matrix, and only the
        // shift of the groups around it is left to add.
        place(placement, runs, context);
    }

    /// Where a clip stands. A text field stands at the anchor of its text.
    Matrix matrixOf(const Element& element) {
        Matrix matrix;
        read(element, "transform", matrix, transformOf);
        Point anchor;
        if (element.has("data-field")) {
            read(element, "x", anchor.x, numberOf);
            read(element, "y", anchor.y, numberOf);
        }
        // The anchor lies inside the transform, so under a scale of 2 an x of 5 stands at 10.
        return matrix * Matrix::translation(anchor);
    }

    static Element unmarked(Element element) {
        std::erase_if(element.attributes, [](const Attribute& attribute) { return attribute.isData(); });
        return element;
    }

    /// The element without what its placement takes over.
    static Element contentsOf(const Element& element) {
        Element contents = unmarked(element);
        // Left in, these would act twice, once in the markup and once in the pose.
        contents.remove("transform");
        contents.remove("opacity");
        return contents;
    }

    static void place(Placement placement, const std::vector<Run>& runs, const Context& context) {
        placement.pose.x += context.shift.x;
        placement.pose.y += context.shift.y;
        // Frames 1 to 3 and 7 to 9 give two neighbouring placements of the same child, which
        // Catalogue links just once.
        for (const Run& run : runs) {
            placement.first = run.first;
            placement.last = run.last;
            context.parent->placements.push_back(placement);
        }
    }

    // Needs at least one element. Several together, or one without a transform, are placed at the
    // origin of the context.
    void placeStill(std::span<const Element> elements, const std::vector<Run>& runs, const Context& context) {
        if (elements.size() > 1 || !elements[0].has("transform")) {
            return place({.picture = addPiece(elements, context)}, runs, context);
        }
        // A lone element leaves its position to the placement, so that copies of it share a picture.
        Element lone = elements[0];
        const Matrix matrix = matrixOf(lone);
        // Scale and rotation stay in the markup and the offset goes to the pose: matrix(2 0 0 2 30
        // 40) leaves matrix(2 0 0 2 0 0) and a pose at 30, 40.
        lone.set("transform", transformText({matrix.a, matrix.b, matrix.c, matrix.d}));
        Context moved = context;
        // The context takes up the offset that the markup lost, so that effects and the view still
        // fall in the right place.
        moved.transform(Matrix::translation({matrix.tx, matrix.ty}));
        place({.picture = addPiece({&lone, 1}, moved), .pose = {matrix.tx, matrix.ty}}, runs, context);
    }

    const Picture* addPiece(std::span<const Element> elements, const Context& context) {
        std::string markup;
        for (const Element& element : elements) element.appendMarkup(markup);
        markup = context.wrap(markup);
        // Definitions are looked up after wrapping, so that the filters and clips of surrounding
        // groups are found too.
        markup.insert(0, "<defs>" + file_.definitions.neededBy(markup) + "</defs>");
        if (markup.find('%') != std::string::npos) {
            // Percentages are of the file's viewBox.
            const Rect size = view_.value_or(stageArea);
            // A nested viewport sets what percentages measure against, and visible overflow keeps
            // it from clipping.
            markup = "<svg overflow=\"visible\" width=" + inQuotes(printed(size.width)) +
                     " height=" + inQuotes(printed(size.height)) + '>' + markup + "</svg>";
        }
        Piece piece{.markup = std::move(markup),
                    .where = elements[0].where,
                    .scale = context.scale(),
                    .zoom = context.zoom,
                    .detail = context.detail,
                    .alwaysCut = context.fixed};
        // The view in the piece's own coordinates: with a file 0 to 200 wide and a piece shifted
        // by 100, it runs from -100 to 100. A keyed piece gets none, as keys can bring other parts
        // of it into view.
        if (view_ && !context.keyed) piece.view = context.toFile.inverse() * *view_;
        return &cutting_.pieces.emplace_back(std::move(piece)).picture;
    }

    Symbol& newSymbol(const Element& element, int frames) {
        Symbol& symbol = cutting_.symbols.emplace_back(Symbol{.frames = frames});
        read(element, "data-frames", symbol.frames, frameCountOf);
        // No frames means no timeline of its own: the contents follow the one around, so labels,
        // loop and rate would have nothing to act on.
        if (symbol.frames == 0) {
            forbid(element, {"data-labels", "data-loop", "data-rate"}, "without data-frames");
        }
        read(element, "data-labels", symbol.labels, [&](auto& text) { return labelsOf(text, symbol); });
        read(element, "data-rate", symbol.rate, positiveNumberOf);
        read(element, "data-hit", symbol.hitArea, rectOf);
        read(element, "data-window", symbol.window, rectOf);
        symbol.loops = element.has("data-loop");
        symbol.blocks = element.has("data-block");
        return symbol;
    }

    const Symbol* symbolOf(const Element& element, Context context) {
        if (const Attribute* used = element.find("data-symbol")) {
            forbid(element, {"data-frames", "data-class", "data-field"}, "beside data-symbol");
            if (!element.children.empty())
                problems_.add(element.where, "a data-symbol element must be empty");
            return refer(*used, newSymbol(element, 0));
        }
        const Attribute* className = element.find("data-class");
        // A class has one frame by default, and so a timeline of its own, whichever surroundings
        // it is pasted into.
        Symbol& symbol = newSymbol(element, className ? 1 : 0);
        context.parent = &symbol;
        // The shift goes into the placement of this symbol, so its children start again from zero.
        context.shift = {};
        if (symbol.frames > 0) {
            context.timeline = &symbol;
            context.fixed = false;
        }
        if (element.has("data-field")) {
            symbol.textField = fieldOf(element, context);
        } else if (element.tag == "g") {
            context.inherit(element);
            cutChildren(element.children, context);
        } else {
            // Stripped of its marks the element is plain and becomes a picture; with them,
            // cutChildren would send it back here without end.
            const Element contents = contentsOf(element);
            cutChildren({&contents, 1}, context);
        }
        if (!className) return &symbol;

        symbol.name = className->value;
        // Frame count, inherited attributes and children make up the form that copies must share.
        // The element's own transform is left out, so copies of different sizes match, and the
        // scale tells Catalogue which to keep.
        std::string contents = std::to_string(symbol.frames) + context.inherited.openingTag();
        for (const Element& child : element.children) child.appendMarkup(contents);
        cutting_.named.push_back({.symbol = &symbol,
                                  .where = className->where,
                                  .contents = hashOf(contents),
                                  .scale = context.scale()});
        // Even the place where the class is defined refers to it by name, so all copies end up at
        // the one that Catalogue keeps.
        return refer(*className, cutting_.symbols.emplace_back());
    }

    const Symbol* refer(const Attribute& name, Symbol& standIn) {
        cutting_.references.push_back({name.value, name.where, &standIn});
        return &standIn;
    }

    TextField fieldOf(const Element& element, Context context) {
        if (element.tag != "text" || !element.has("data-name")) {
            problems_.add(element.where, "data-field belongs on a <text> with a data-name");
        }
        context.inherit(element);
        const Element& style = context.inherited;
        TextField field{.text = std::string(trimmed(textOf(element)))};
        // Cuts off the unit: 12px is read as 12, and a text without px is read whole.
        read(style, "font-size", field.size,
             [](std::string_view text) { return positiveNumberOf(text.substr(0, text.find("px"))); });
        read(style, "fill", field.colour, colourOf);
        if (style.value("text-anchor") == "middle") field.align = Align::centre;
        if (style.value("text-anchor") == "end") field.align = Align::right;
        if (!element.value("data-field").empty()) read(element, "data-field", field.width, positiveNumberOf);
        return field;
    }

    const Expansion& file_;
    Cutting& cutting_;
    Problems& problems_;
    std::optional<Rect> view_;
};

}  // namespace

void cut(const std::string& name, const Expansion& file, Cutting& cutting, Problems& problems) {
    Cutter(file, cutting, problems).run(name);
}

}  // namespace sevenlock::bake
