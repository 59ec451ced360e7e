#pragma once

// Baked art as the game holds it: what `bake` makes of the files under art/. See docs/art.md.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/easing.h"
#include "platform/geometry.h"

namespace sevenlock {

/// Where a picture is solid, one bit a cell, stretched over the picture's area.
struct HitMask {
    /// Rows that are alike, as the art stores them: where they start, and where their edges start in `edges`.
    struct Band {
        int firstRow;
        std::uint32_t firstEdge;
    };

    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> bits;  ///< Row after row without padding, lowest bit first.
    /// Or, as read from the art, which keeps every level's masks while it is loaded: bands of rows, each with
    /// the columns at which its runs of solid and clear cells change, a solid run first.
    std::vector<Band> bands;
    std::vector<std::uint16_t> edges;

    bool at(int column, int row) const;
};

/// The number of a picture file among all that this process has met, from 1; a new one for an empty name.
int numberOfPictureFile(std::string_view file);

struct Picture {
    std::string file;  ///< A WebP file in the picture pack. Equal pictures share one.
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool opaque = false;  ///< No pixel lets anything through.
    /// The number of its file, from 1, which equal pictures share: what decodes and keeps pictures knows them
    /// by it. A picture without a file is only itself.
    int id = numberOfPictureFile(file);
    Rect area;       ///< Where it lies in the clip that shows it.
    Rect solidArea;  ///< The part of `area` around its solid cells: without soft shadows and glows.
    HitMask mask;

    bool covers(Point local) const;
};

enum class Align : std::uint8_t { left, centre, right };

/// A line of text that code writes. Its baseline starts, centres or ends at the clip's origin.
struct TextField {
    std::string text;
    double size = 16;
    std::uint32_t colour = 0;  ///< 0xRRGGBB
    Align align = Align::left;
    double width = 0;  ///< Above 0 the player can type into it, and this much of the text's end is shown.
};

/// One property of a Pose, keyed over the frames of a timeline.
struct Track {
    enum class Property : std::uint8_t { x, y, scaleX, scaleY, rotation, skew, alpha };
    struct Key {
        int frame = 1;
        double value = 0;
        Easing easing = Easing::linear;  ///< Of the motion that arrives at this key.
    };

    Property property = Property::x;
    std::vector<Key> keys;  ///< In frame order, at least one.
};

struct Symbol;

/// One child of a symbol over one unbroken run of frames: a picture, or an instance of another symbol.
struct Placement {
    const Picture* picture = nullptr;
    const Symbol* symbol = nullptr;
    std::string name;
    int first = 1;
    int last = 1;
    Pose pose;
    bool hidden = false;
    Point pivot;  ///< What the tracks turn and scale about, in the child's own coordinates.
    std::vector<Track> tracks;

    bool standsOn(int frame) const { return frame >= first && frame <= last; }

    struct Look {
        Matrix matrix;
        double alpha = 1;
    };
    /// A child that stands at `at`, with the keyed motion of `frame` (which may lie between two) on top.
    Look look(const Pose& at, double frame) const;
};

struct Label {
    std::string name;
    int frame = 1;
};

struct Symbol {
    std::string name;  ///< Within its folder, such as "five_dial_lock". Empty for a group without one.
    /// The length of its timeline. 0: it has none, and its placements follow the enclosing timeline.
    int frames = 1;
    std::vector<Label> labels;
    double rate = 30;  ///< Frames a second.
    bool loops = false;
    bool blocks = false;
    std::optional<Rect> hitArea;
    std::optional<Rect> window;
    std::optional<TextField> textField;
    std::vector<Placement> placements;  ///< From the bottom up.

    /// 0 if no frame carries the label.
    int frameOf(std::string_view label) const;
};

/// The symbols of the game. What it hands out lives as long as it does.
class Art {
public:
    virtual ~Art() = default;
    /// The symbol with a full name such as "level2/five_dial_lock", or null.
    virtual const Symbol* find(std::string_view fullName) = 0;
};

}  // namespace sevenlock
