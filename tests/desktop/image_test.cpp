/*
 * Checks that lossless WebP decodes to premultiplied pixels, that a cut-off file raises an error
 * with its name, and that halving mixes each two by two square. Pictures are encoded in memory
 * from known colours, so the wanted pixels are computed from the same values instead of being read
 * from stored files.
 */
#include "platform/desktop/image.h"

#include <gmock/gmock.h>
#include <webp/encode.h>

#include <cstdlib>
#include <stdexcept>

namespace sevenlock {
namespace {

/// Without loss, from colours that are not premultiplied, as the art is baked.
std::string losslessWebp(const std::vector<Pixel>& straight, int width) {
    // The encoder allocates this buffer, so the bytes are copied out before WebPFree releases it.
    std::uint8_t* output = nullptr;
    // The height follows from the pixel count, which must be a multiple of the width: 6 pixels at
    // width 3 give 2 rows. A row is width * 4 bytes long.
    const std::size_t size =
        WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(straight.data()), width,
                               static_cast<int>(straight.size()) / width, width * 4, &output);
    std::string bytes(reinterpret_cast<const char*>(output), size);
    WebPFree(output);
    return bytes;
}

// The largest difference in one of the four 8-bit channels, alpha included: 0xFF804020 and
// 0xFF7F4023 give 3. The casts to int keep a negative difference from wrapping.
int farthestChannel(Pixel a, Pixel b) {
    int farthest = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        farthest = std::max(
            farthest, std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
    }
    return farthest;
}

TEST(DecodeImage, AWebpPictureComesPremultipliedAsAPngWould) {
    const struct {
        std::uint32_t colour, alpha;
    } cases[] = {{0xFF8040, 255}, {0xFF8040, 128}, {0x10E0FF, 1},
                 {0xFFFFFF, 0},   {0x204060, 200}, {0x000000, 77}};
    std::vector<Pixel> straight;
    for (const auto& [colour, alpha] : cases) straight.push_back(colour | alpha << 24);
    const Image image = decodeImage(losslessWebp(straight, 3), "straight.webp");
    ASSERT_EQ(image.width(), 3);
    ASSERT_EQ(image.height(), 2);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Pixel wanted = premultiplied(cases[i].colour, cases[i].alpha);
        // One step is allowed for rounding: 0x80 at alpha 128 is 64.25, which may come out as 64
        // or 65.
        EXPECT_LE(farthestChannel(image.row(0)[i], wanted), 1)
            << std::hex << image.row(0)[i] << " " << wanted;
    }
}

TEST(DecodeImage, ADamagedWebpPictureIsNamed) {
    std::string bytes = losslessWebp(std::vector<Pixel>(std::size_t{64} * 64, 0xFF336699), 64);
    bytes.resize(bytes.size() / 2);
    try {
        decodeImage(bytes, "torn.webp");
        // FAIL() returns from the test and does not throw, so the handler below cannot swallow it.
        FAIL() << "a torn picture was read";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("torn.webp"));
    }
}

// Wide enough for the rows to be halved several pixels at a time, with an odd pixel at the end of each.
TEST(HalvedImage, EachPixelMixesTheSquareOfFourBelowIt) {
    constexpr int width = 21;
    constexpr int height = 5;
    Image image(width, height);
    // A fixed seed gives the same pixels on each run; the unsigned arithmetic wraps by definition.
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.row(y)[x] = seed = seed * 1664525 + 1013904223;
    }
    const Image half = image.halved();
    // Odd sizes round up: 21 gives 11 and 5 gives 3.
    ASSERT_EQ(half.width(), 11);
    ASSERT_EQ(half.height(), 3);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const auto at = [&](int column, int line) {
                // Past the edge the last pixel is repeated: for x = 10, columns 20 and 21 both
                // read column 20.
                return image.row(std::min(line, height - 1))[std::min(column, width - 1)];
            };
            // Across first, then down: each mix may round, so another order could miss the exact
            // match.
            const Pixel above = mixed(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), 128);
            const Pixel below = mixed(at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1), 128);
            EXPECT_EQ(half.row(y)[x], mixed(above, below, 128)) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace sevenlock
