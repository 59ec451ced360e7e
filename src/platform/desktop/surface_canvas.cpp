/*
 * Draws into the inherited image and copies the changed part to the window. The part is settled in
 * begin and sent by present, so a frame needs both, in that order, with the drawing in between.
 */
#include "platform/desktop/surface_canvas.h"

#include "platform/desktop/sdl_support.h"

namespace sevenlock {
namespace {

/// SDL replaces the surface whenever the window changes size.
SDL_Surface& surfaceOf(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) throw sdlError("cannot draw in the window");
    return *surface;
}

}  // namespace

// The image starts empty, so the first begin on a window of any size finds a difference and
// resizes it.
SurfaceCanvas::SurfaceCanvas(SDL_Window* window) : SoftwareCanvas(0, 0), window_(window) {
    // Or SDL would send the pixels through the very OpenGL that was just turned down.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // If no surface can be had that way, acceleration is allowed again for later attempts.
    if (SDL_GetWindowSurface(window) == nullptr) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
}

Rect SurfaceCanvas::area() const {
    const SDL_Surface& surface = surfaceOf(window_);
    return {0, 0, 1.0 * surface.w, 1.0 * surface.h};
}

Rect SurfaceCanvas::begin(const Rect& changed) {
    part_ = changed;
    // A resized image has lost its pixels, so the whole area must be drawn, whatever the caller
    // asked for.
    if (area() != SoftwareCanvas::area()) {
        part_ = area();
        resize(toSdl(part_).w, toSdl(part_).h);
    }
    return part_;
}

void SurfaceCanvas::present() {
    const SDL_Surface& surface = surfaceOf(window_);
    const SDL_Rect part = toSdl(part_);
    // Steps by pitch, in bytes, since rows of the surface may be longer than their pixels.
    Uint8* target = static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{part.y} * surface.pitch +
                    std::ptrdiff_t{part.x} * surface.format->BytesPerPixel;
    SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_RGB888, image().row(part.y) + part.x,
                      image().width() * 4, surface.format->format, target, surface.pitch);
    SDL_UpdateWindowSurfaceRects(window_, &part, 1);
}

}  // namespace sevenlock
