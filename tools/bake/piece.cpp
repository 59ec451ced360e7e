#include "bake/piece.h"

#include <algorithm>
#include <cmath>

namespace sevenlock::bake {
namespace {

/// What every graphics card can hold in one texture.
constexpr double longestSide = 4096;
/// Keyed zooms are given no more pixels than this: they pass quickly, and memory is dear.
constexpr double mostZoomedPixels = 2.5e6;
constexpr double smallestResolution = 0.05;

/// An extent along one axis.
struct Span {
    double from = 0;
    double to = 0;

    double length() const { return to - from; }
};

/// A picture that code may move is cut only where it clearly overflows, so one parked off screen stays whole.
bool overflows(Span ink, Span view) {
    const bool covers = ink.from <= view.from && ink.to >= view.to;
    const bool overlaps = ink.from < view.to && ink.to > view.from;
    return covers || (overlaps && ink.length() > view.length() * 1.25);
}

struct Axis {
    Span shown;
    double gridOrigin = 0;
    bool cut = false;

    Axis(Span ink, std::optional<Span> view, bool alwaysCut) : shown(ink) {
        if (!view || !(alwaysCut || overflows(ink, *view))) return;
        cut = ink.from < view->from || ink.to > view->to;
        shown = {std::max(ink.from, view->from), std::min(ink.to, view->to)};
        if (cut) gridOrigin = view->from;
    }

    /// Widens what is shown to whole pixels, and returns their number.
    int snap(double resolution) {
        constexpr double slack = 0.01;
        const double first = std::floor((shown.from - gridOrigin) * resolution + slack);
        const double end = std::ceil((shown.to - gridOrigin) * resolution - slack);
        shown = {gridOrigin + first / resolution, gridOrigin + end / resolution};
        return static_cast<int>(end - first);
    }
};

}  // namespace

Canvas canvasFor(const Piece& piece, const Rect& ink) {
    if (ink.empty()) return {};
    const double atRest = std::max(smallestResolution, std::round(pixelsPerUnit * piece.scale * 1e6) / 1e6);
    const double border = 2 / atRest;
    const auto& view = piece.view;
    Axis across({ink.x - border, ink.right() + border},
                view ? std::optional(Span{view->x, view->right()}) : std::nullopt, piece.alwaysCut);
    Axis down({ink.y - border, ink.bottom() + border},
              view ? std::optional(Span{view->y, view->bottom()}) : std::nullopt, piece.alwaysCut);
    const double width = across.shown.length();
    const double height = down.shown.length();
    if (width <= 0 || height <= 0) return {};

    const double affordable = std::max(atRest, std::sqrt(mostZoomedPixels / (width * height)));
    const double fitting = (longestSide - 2) / std::max(width, height);
    if (fitting < atRest / pixelsPerUnit) {
        throw Mistake("this picture is too large: " + printed(std::round(width * piece.scale)) + " by " +
                      printed(std::round(height * piece.scale)) + " on the stage");
    }
    const double resolution =
        std::max(smallestResolution, std::min({atRest * piece.zoom, affordable, fitting}) * piece.detail);
    Canvas canvas{.width = across.snap(resolution),
                  .height = down.snap(resolution),
                  .pixelsPerCell = pixelsPerUnit * resolution / atRest,
                  .cut = across.cut || down.cut};
    canvas.area = {across.shown.from, down.shown.from, across.shown.length(), down.shown.length()};
    return canvas.area.empty() ? Canvas{} : canvas;
}

}  // namespace sevenlock::bake
