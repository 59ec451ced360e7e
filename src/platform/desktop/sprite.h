#pragma once

#include "platform/desktop/image.h"
#include "platform/geometry.h"

namespace sevenlock {

/// An image, and the rectangle that it fills in the coordinates of its stroke.
struct Sprite {
    SharedImage image;
    Rect area;
};

}  // namespace sevenlock
