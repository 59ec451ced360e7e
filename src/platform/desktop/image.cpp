#include "platform/desktop/image.h"

#include <SDL_image.h>
#include <webp/decode.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>

#include "platform/desktop/sdl_support.h"

namespace sevenlock {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

namespace {

#if defined(__SSE2__)
/// Four pixels of the half from eight of each of two rows, as the loop below makes them, byte for byte: an
/// average of bytes rounds up as `mixed` does at half weight.
void halveEight(const Pixel* upper, const Pixel* lower, Pixel* target) {
    const auto load = [](const Pixel* pixels) {
        return _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
    };
    const __m128 upperLeft = load(upper);
    const __m128 upperRight = load(upper + 4);
    const __m128 lowerLeft = load(lower);
    const __m128 lowerRight = load(lower + 4);
    const auto evens = [](__m128 left, __m128 right) {
        return _mm_castps_si128(_mm_shuffle_ps(left, right, _MM_SHUFFLE(2, 0, 2, 0)));
    };
    const auto odds = [](__m128 left, __m128 right) {
        return _mm_castps_si128(_mm_shuffle_ps(left, right, _MM_SHUFFLE(3, 1, 3, 1)));
    };
    const __m128i above = _mm_avg_epu8(evens(upperLeft, upperRight), odds(upperLeft, upperRight));
    const __m128i below = _mm_avg_epu8(evens(lowerLeft, lowerRight), odds(lowerLeft, lowerRight));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target), _mm_avg_epu8(above, below));
}
#endif

}  // namespace

/// A close-up that grows in from afar halves its large pictures on the frame that it starts, several times
/// over: four pixels at once make that a fifth of the work.
Image Image::halved() const {
    Image half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(std::min(2 * y + 1, height_ - 1));
        Pixel* target = half.row(y);
        int left = 0;
#if defined(__SSE2__)
        for (; left + 8 <= width_; left += 8, target += 4) halveEight(upper + left, lower + left, target);
#endif
        for (; left < width_; left += 2) {
            const int right = std::min(left + 1, width_ - 1);
            *target++ =
                mixed(mixed(upper[left], upper[right], 128), mixed(lower[left], lower[right], 128), 128);
        }
    }
    return half;
}

OwnedSurface loadPicture(const std::string& bytes) {
    // The decoder would start itself on first use, but not safely from two threads at once.
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_WEBP); });
    return OwnedSurface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

namespace {

/// A WebP file straight into the pixels, premultiplied as they come: no surface in between to hold and
/// convert, which would double what a decoder holds at once and cost a sixth of its time.
std::optional<Image> decodeWebp(const std::string& bytes, const std::string& name) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 ||
        WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        return std::nullopt;
    }
    Image image(config.input.width, config.input.height);
    // Blue, green, red and alpha in memory, premultiplied: a Pixel on a little-endian processor.
    static_assert(std::endian::native == std::endian::little);
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(image.row(0));
    config.output.u.RGBA.stride = image.width() * static_cast<int>(sizeof(Pixel));
    config.output.u.RGBA.size = image.bytes();
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) {
        throw std::runtime_error("cannot read the picture " + name);
    }
    return image;
}

/// Any other kind of file, by way of an SDL surface. SDL shares one pixel format among all the surfaces of
/// that format, counted under a lock that the thread sanitizer cannot see, so its suppression names this
/// function alone: it is kept out of line for that.
[[gnu::noinline]] Image decodeThroughSdl(const std::string& bytes, const std::string& name) {
    const OwnedSurface file = loadPicture(bytes);
    if (!file) throw sdlError("cannot read the picture " + name);
    Image image(file->w, file->h);
    if (SDL_ConvertPixels(file->w, file->h, file->format->format, file->pixels, file->pitch,
                          SDL_PIXELFORMAT_ARGB8888, image.row(0), file->w * 4) < 0) {
        throw sdlError("cannot use the picture " + name);
    }
    if (file->format->Amask != 0) {
        for (Pixel& pixel : std::span(image.row(0), image.row(image.height()))) {
            pixel = premultiplied(pixel, pixel >> 24);
        }
    }
    return image;
}

}  // namespace

Image decodeImage(const std::string& bytes, const std::string& name) {
    if (std::optional<Image> image = decodeWebp(bytes, name)) return std::move(*image);
    return decodeThroughSdl(bytes, name);
}

void savePng(const Image& image, const std::string& path) {
    const OwnedSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 24, SDL_PIXELFORMAT_RGB24));
    if (!surface ||
        SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGB888, image.row(0),
                          image.width() * 4, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) < 0 ||
        IMG_SavePNG(surface.get(), path.c_str()) < 0) {
        throw sdlError("cannot write " + path);
    }
}

}  // namespace sevenlock
