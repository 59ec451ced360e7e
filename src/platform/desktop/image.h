#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sevenlock {

/// 0xAARRGGBB with the colour multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

/// `weight` of 256 parts of each channel. Two channels share each multiplication.
constexpr Pixel faded(Pixel pixel, std::uint32_t weight) {
    return (((pixel & 0xFF00FF) * weight >> 8) & 0xFF00FF) | ((pixel >> 8 & 0xFF00FF) * weight & 0xFF00FF00);
}

/// `weight` of 256 parts of the way from one to the other.
constexpr Pixel mixed(Pixel from, Pixel to, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t even = (from & 0xFF00FF) * rest + (to & 0xFF00FF) * weight + 0x800080;
    const std::uint32_t odd = (from >> 8 & 0xFF00FF) * rest + (to >> 8 & 0xFF00FF) * weight + 0x800080;
    return (even >> 8 & 0xFF00FF) | (odd & 0xFF00FF00);
}

/// The colour 0xRRGGBB at an alpha from 0 to 255.
constexpr Pixel premultiplied(std::uint32_t colour, std::uint32_t alpha) {
    return faded(colour & 0xFFFFFF, alpha + (alpha >> 7)) | alpha << 24;
}

/// Pixels in memory, row after row. Once made, an image is shared and no longer changes.
class Image {
public:
    /// Clear all over.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }
    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    /// The same at half the size, each pixel the mean of four.
    Image halved() const;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

using SharedImage = std::shared_ptr<const Image>;

/// Safe on any thread. Throws if the bytes are damaged, and names them by `name`.
Image decodeImage(const std::string& bytes, const std::string& name);
/// Ignores the alpha. Throws on failure.
void savePng(const Image& image, const std::string& path);

}  // namespace sevenlock
