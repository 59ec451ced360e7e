#pragma once

#include "platform/desktop/software_canvas.h"

struct SDL_Window;

namespace sevenlock {

/// Fills a window without a graphics card. Only the part that changes is drawn and sent to the screen.
class SurfaceCanvas final : public SoftwareCanvas {
public:
    explicit SurfaceCanvas(SDL_Window* window);

    Rect area() const override;
    Rect begin(const Rect& changed) override;
    void present() override;

private:
    SDL_Window* window_;
    Rect part_;
};

}  // namespace sevenlock
