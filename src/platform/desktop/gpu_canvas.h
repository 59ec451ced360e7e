#pragma once

#include <memory>

#include "platform/desktop/canvas.h"

struct SDL_Window;

namespace sevenlock {

/// A canvas that fills the window and is drawn by the graphics card. Null if there is none that will do.
std::unique_ptr<Canvas> makeGpuCanvas(SDL_Window* window);

}  // namespace sevenlock
