#pragma once

// The markup of a piece becomes pixels. Markup that librsvg refuses is a Mistake.

#include <string>

#include "bake/piece.h"

namespace sevenlock::bake {

/// A rectangle around all that the markup draws, found without drawing it at full size. It may be generous.
Rect measureInk(const std::string& markup);

struct Rendering {
    Picture picture;  ///< Without a file if nothing was drawn.
    std::string webp;
};

Rendering render(const std::string& markup, const Canvas& canvas);

}  // namespace sevenlock::bake
