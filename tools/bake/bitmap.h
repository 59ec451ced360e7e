#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace sevenlock::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels as cairo has them: 0xAARRGGBB, with the colours multiplied by alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    int alphaAt(int x, int y) const { return static_cast<int>(pixels[indexOf(x, y)] >> 24); }
    Rect whole() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
    /// Around the pixels that have at least this alpha.
    Rect boundsOf(int alpha) const;
    Bitmap part(const Rect& box) const;

    /// These work on its pixels, and must not outlive it.
    Surface surface();
    Pen pen();
};

/// Lossy, with straight alpha.
std::string encodeWebp(Bitmap bitmap);
Bitmap decodeWebp(std::string_view bytes);

}  // namespace sevenlock::bake
