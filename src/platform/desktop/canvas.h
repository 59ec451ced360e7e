#pragma once

#include "platform/desktop/image.h"
#include "platform/geometry.h"

namespace sevenlock {

/// What the Renderer draws on. Its rectangles are in whole pixels and lie inside `area()`.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual Rect area() const = 0;
    /// Starts a frame in which at least `changed` will differ from the last, and gives the part to draw anew.
    virtual Rect begin(const Rect& changed) = 0;
    /// To black.
    virtual void clear(const Rect& part) = 0;
    /// Filters linearly. `matrix` maps the image's pixels to those of the canvas.
    virtual void draw(const SharedImage& image, const Matrix& matrix, double alpha, const Rect& clip) = 0;
    virtual void present() = 0;
};

}  // namespace sevenlock
