/*
 * Does the baker's pixel work: measuring, cutting out, drawing through cairo, and WebP in both
 * directions. A pixel is a 32-bit word with alpha in its top byte and, as cairo wants it, colours
 * already multiplied by alpha. encodeWebp divides that out again, colours the clear pixels and
 * compresses; decodeWebp asks for multiplied colours, so its bitmaps have the same form as drawn
 * ones.
 */
#include "bake/bitmap.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace sevenlock::bake {
namespace {

constexpr float quality = 82;
/// From 0 to 6. This one saves a tenth of the size that 2 gives; higher ones save next to nothing more.
constexpr int effort = 4;
/// In pixels: as far as linear filtering and WebP's half-size colour planes reach.
constexpr int bleedDistance = 4;
constexpr std::uint32_t colourBits = 0xffffff;

// Divides each colour by its alpha, rounded to the nearest: at alpha 128, a channel of 64 becomes
// (64 * 255 + 64) / 128 = 128. Alpha 0 cannot be divided by, and 255 changes nothing. The cap
// stops a channel larger than its alpha from spilling into the next one.
void straightenAlpha(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 0xff) continue;
        std::uint32_t straight = alpha << 24;
        for (const int shift : {16, 8, 0}) {
            straight |= std::min(0xffU, (((pixel >> shift) & 0xff) * 0xff + alpha / 2) / alpha) << shift;
        }
        pixel = straight;
    }
}

/// Gives clear pixels the colour of the nearest ink. Left black, they would darken its edge when drawn.
void bleedColours(Bitmap& bitmap) {
    auto& pixels = bitmap.pixels;
    std::vector<std::uint8_t> coloured(pixels.size());
    // Anything above 0xffffff has some alpha, so this marks the ink.
    std::ranges::transform(pixels, coloured.begin(), [](std::uint32_t pixel) { return pixel > colourBits; });
    std::vector<std::pair<int, int>> edge;
    const auto spreadFrom = [&](int x, int y) {
        for (const auto& [toX, toY] : {std::pair(x - 1, y), {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (toX < 0 || toY < 0 || toX >= bitmap.width || toY >= bitmap.height) continue;
            // Marks the neighbour in the same step, so a pixel is coloured once, by the first ring
            // to reach it.
            if (std::exchange(coloured[bitmap.indexOf(toX, toY)], 1)) continue;
            // Takes the colour alone; alpha stays 0 and the pixel stays invisible.
            pixels[bitmap.indexOf(toX, toY)] = pixels[bitmap.indexOf(x, y)] & colourBits;
            edge.emplace_back(toX, toY);
        }
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.alphaAt(x, y) > 0) spreadFrom(x, y);
        }
    }
    // The pass over the ink made the first ring, so three more give four. The exchange empties
    // `edge` before the loop, because spreadFrom adds the next ring to it meanwhile.
    for (int ring = 1; ring < bleedDistance; ++ring) {
        for (const auto& [x, y] : std::exchange(edge, {})) spreadFrom(x, y);
    }
    // One flat colour, taken from the edge, costs the least for the rest.
    if (edge.empty()) return;
    // An empty edge would have meant no ink at all, or nothing left to fill. Edge pixels were
    // clear, so the colour taken here has alpha 0 too.
    const auto [x, y] = edge[edge.size() / 2];
    const std::uint32_t rest = pixels[bitmap.indexOf(x, y)];
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        if (!coloured[index]) pixels[index] = rest;
    }
}

}  // namespace

// Finds the smallest box around the pixels with at least this alpha, row by row. Ink in columns 2
// to 5 of row 3 gives left 2 and right 6, and adds the box {2, 3, 4, 1}. Rows without any add
// nothing, so a bitmap without any gives a default Rect.
Rect Bitmap::boundsOf(int alpha) const {
    Rect bounds;
    for (int y = 0; y < height; ++y) {
        int left = 0;
        int right = width;
        while (left < right && alphaAt(left, y) < alpha) ++left;
        while (left < right && alphaAt(right - 1, y) < alpha) --right;
        if (left < right) bounds = bounds.united({1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
    }
    return bounds;
}

// The box must lie inside the bitmap, as nothing is clipped; fractions are cut off.
Bitmap Bitmap::part(const Rect& box) const {
    Bitmap part(static_cast<int>(box.width), static_cast<int>(box.height));
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(&pixels[indexOf(static_cast<int>(box.x), static_cast<int>(box.y) + y)], part.width,
                    &part.pixels[part.indexOf(0, y)]);
    }
    return part;
}

// The surface draws straight into `pixels` without owning them, so the bitmap must outlive it and
// the vector must not be reallocated.
Surface Bitmap::surface() {
    auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

Pen Bitmap::pen() {
    // The cairo context keeps its own reference to the surface, so the temporary may go.
    return {cairo_create(surface().get()), cairo_destroy};
}

// Takes a copy, because both preparing steps change the pixels.
std::string encodeWebp(Bitmap bitmap) {
    straightenAlpha(bitmap);
    bleedColours(bitmap);

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) throw std::runtime_error("wrong libwebp");
    config.quality = quality;
    config.method = effort;
    // Without this, libwebp may replace the colours under clear pixels, and the bleeding would be
    // lost.
    config.exact = 1;
    std::string bytes;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = bitmap.width;
    picture.height = bitmap.height;
    // Only lent: WebPPictureFree releases what libwebp allocated itself, not this memory.
    picture.argb = bitmap.pixels.data();
    picture.custom_ptr = &bytes;
    // May be called several times, so it appends. A plain function pointer can capture nothing,
    // hence the string comes through custom_ptr; returning 1 lets the encoding go on.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(data, data + size);
        return 1;
    };
    // Kept in a variable so that the picture is freed before a failure throws.
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) throw std::runtime_error("cannot encode a picture");
    return bytes;
}

Bitmap decodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("a baked picture is not a WebP file");
    }
    Bitmap bitmap(config.input.width, config.input.height);
    // Both are multiplied by alpha. The byte order differs so that either kind of machine reads
    // the same word, with alpha on top.
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    // The decoder writes straight into the bitmap, which has been sized from the file's header.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width * 4,
                            bitmap.pixels.size() * 4};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) {
        throw std::runtime_error("a baked picture is damaged");
    }
    return bitmap;
}

}  // namespace sevenlock::bake
