#pragma once

// What the stage looks like at one instant, as a flat list that any renderer can draw.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/art.h"

namespace sevenlock {

/// A halo around the solid parts of a clip.
struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double alpha = 1;
    double blur = 6;  ///< How far it reaches, in stage units.
    double strength = 2;

    bool operator==(const Glow&) const = default;
};

struct DrawnText {
    std::string text;
    const TextField* field = nullptr;
    bool caret = false;

    bool operator==(const DrawnText&) const = default;
};

/// A picture, only the glow of a picture, or a text.
struct Stroke {
    const Picture* picture = nullptr;
    std::optional<Glow> glow;
    std::optional<DrawnText> text;
    Matrix matrix;  ///< From the coordinates of `picture->area`, or of the text, to the stage.
    double alpha = 1;
    /// If not empty, only what lies inside these stage rectangles is drawn. They do not overlap.
    std::vector<Rect> region;

    bool operator==(const Stroke&) const = default;
};

/// From the bottom up. Two equal drawings look the same, so the second need not be drawn.
using Drawing = std::vector<Stroke>;

}  // namespace sevenlock
