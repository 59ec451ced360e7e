#pragma once

#include <vector>

#include "platform/desktop/canvas.h"

namespace sevenlock {

/// Draws with the processor, into an image. SDL's own software renderer will not do: it filters neither
/// turned nor slanted pictures, and moves scaled ones in whole pixels.
class SoftwareCanvas : public Canvas {
public:
    SoftwareCanvas(int width, int height) : target_(width, height) {}

    const Image& image() const { return target_; }

    Rect area() const override;
    Rect begin(const Rect& changed) override { return changed; }
    void clear(const Rect& part) override;
    void draw(const SharedImage& image, const Matrix& matrix, double alpha, const Rect& clip) override;
    void present() override {}

protected:
    void resize(int width, int height) { target_ = Image(width, height); }

private:
    Image target_;
};

}  // namespace sevenlock
