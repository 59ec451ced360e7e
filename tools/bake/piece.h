#pragma once

#include <optional>
#include <string>

#include "bake/element.h"
#include "platform/art.h"

namespace sevenlock::bake {

/// Pictures hold this many pixels for each unit of the stage.
inline constexpr double pixelsPerUnit = 2;

/// What will become one picture.
struct Piece {
    std::string markup;  ///< SVG elements that need nothing from outside.
    Where where;
    double scale = 1;          ///< Stage units for each of its own, at rest.
    double zoom = 1;           ///< The most that keys enlarge it.
    double detail = 1;         ///< A fraction of the resolution it would be given, for what is drawn blurred.
    std::optional<Rect> view;  ///< Its file's viewBox in its own coordinates, if it may be cut to that.
    bool alwaysCut = false;    ///< Nothing can move it, so what lies outside the view is never seen.
    Picture picture;           ///< Once it is rendered. Without a file if it draws nothing.
};

/// The part of a piece to render, and how finely.
struct Canvas {
    Rect area;
    int width = 0;  ///< In pixels; 0 if nothing of the piece shows.
    int height = 0;
    double pixelsPerCell = pixelsPerUnit;  ///< Of the hit mask.
    bool cut = false;                      ///< The ink goes on beyond the area.
};

/// `ink` is a rectangle around all that the piece draws. A Mistake if the picture would be too large.
Canvas canvasFor(const Piece& piece, const Rect& ink);

}  // namespace sevenlock::bake
