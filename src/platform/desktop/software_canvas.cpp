/*
 * Blends images into a target in memory, with premultiplied pixels and weights in 256ths. A draw
 * is cut down to a Block of target pixels, then takes one of three paths by its matrix: a
 * whole-pixel shift, an upright scaling or a turn. Each path hands rows of source pixels to a
 * Blender, which lays them over the target. Rows are addressed without bounds checks, so the clip
 * must lie within the target.
 */
#include "platform/desktop/software_canvas.h"

#include <algorithm>
#include <cmath>

namespace sevenlock {
namespace {

/// The pixels whose centres lie in a rectangle.
struct Block {
    int left, top, width, height;

    explicit Block(const Rect& rect)
        : left(firstFrom(rect.x)),
          top(firstFrom(rect.y)),
          width(firstFrom(rect.right()) - left),
          height(firstFrom(rect.bottom()) - top) {}

    // Pixel 2 has its centre at 2.5. An edge at 2.5 gives 2 and one at 2.6 gives 3, so of two
    // blocks that meet at 2.5 only the right one takes pixel 2.
    static int firstFrom(double edge) { return static_cast<int>(std::ceil(edge - 0.5)); }
};

/// The two neighbouring pixels that a position lies between, along one axis.
struct Taps {
    int first, second;
    std::uint32_t weight;  ///< Of the second.

    Taps(double position, int size) {
        // Position 3.0 becomes 2.5, or 640 in 256ths: pixels 2 and 3 with weight 128 each.
        // Clamping repeats the outermost pixel beyond the edge, and keeps both taps inside the
        // image.
        const auto fixed = std::lround(std::clamp(position - 0.5, 0.0, size - 1.0) * 256);
        first = static_cast<int>(fixed >> 8);
        second = std::min(first + 1, size - 1);
        weight = fixed & 255;
    }
};

/// Lays rows of pixels over a block of the target.
class Blender {
public:
    Blender(Image& target, const Block& block, double alpha)
        : target_(target), block_(block), weight_(std::lround(std::clamp(alpha, 0.0, 1.0) * 256)) {}

    const Block& block() const { return block_; }

    void blend(int y, const Pixel* source) const {
        const int width = block_.width;
        const std::uint32_t weight = weight_;
        Pixel* target = target_.row(y) + block_.left;
        // The top byte of the combined pixels is 255 only if each pixel of the row is opaque. With
        // full weight as well, the row can simply be copied.
        Pixel inAll = ~Pixel{0};
        for (int x = 0; x < width; ++x) inAll &= source[x];
        if (weight == 256 && inAll >> 24 == 255) {
            std::copy_n(source, width, target);
            return;
        }
        for (int x = 0; x < width; ++x) {
            const Pixel over = faded(source[x], weight);
            // The source is already multiplied by its alpha, so only the target is faded. Counting
            // from 256 gives the target its full weight under a clear pixel.
            target[x] = over + faded(target[x], 256 - (over >> 24));
        }
    }

private:
    Image& target_;
    Block block_;
    std::uint32_t weight_;
};

bool shiftsByWholePixels(const Matrix& matrix) {
    // The comparison is exact, so a shift by 10.3 is filtered unless the caller has rounded it.
    return matrix == Matrix::translation({std::round(matrix.tx), std::round(matrix.ty)});
}

void drawShifted(const Image& image, const Matrix& matrix, const Blender& blender) {
    const Block& block = blender.block();
    // Target column 30 under a shift of 10 reads image column 20. The block was clipped to the
    // image, so the row holds all the columns read.
    const int left = block.left - static_cast<int>(matrix.tx);
    for (int y = block.top; y < block.top + block.height; ++y) {
        blender.blend(y, image.row(y - static_cast<int>(matrix.ty)) + left);
    }
}

/// Filters down the columns, then along the row. The edges stay hard, so that pictures abut without a seam.
void drawUpright(const Image& image, const Matrix& inverse, const Blender& blender) {
    const Block& block = blender.block();
    std::vector<Taps> columns;
    columns.reserve(block.width);
    for (int x = 0; x < block.width; ++x) {
        // Maps the centre of each target pixel back into the image. The columns are the same for
        // each row, so they are worked out once.
        columns.emplace_back(inverse.a * (block.left + x + 0.5) + inverse.tx, image.width());
    }
    // A mirrored image runs from right to left, so either end may hold the lowest column. Reading
    // the ends needs a block that is not empty.
    const int from = std::min(columns.front().first, columns.back().first);
    const int to = std::max(columns.front().second, columns.back().second);

    std::vector<Pixel> between(image.width());
    std::vector<Pixel> line(block.width);
    for (int y = block.top; y < block.top + block.height; ++y) {
        const Taps rows(inverse.d * (y + 0.5) + inverse.ty, image.height());
        const Pixel* upper = image.row(rows.first);
        const Pixel* lower = image.row(rows.second);
        for (int x = from; x <= to; ++x) between[x] = mixed(upper[x], lower[x], rows.weight);
        std::ranges::transform(columns, line.begin(), [&](const Taps& taps) {
            return mixed(between[taps.first], between[taps.second], taps.weight);
        });
        blender.blend(y, line.data());
    }
}

/// The image is clear beyond its edges, which smooths them.
Pixel sample(const Image& image, Point point) {
    // Beyond half a pixel outside nothing of the image is left. The test also keeps both sums
    // below positive, so that the casts round down, and as a negated condition it turns away NaN.
    if (!(point.x > -0.5 && point.y > -0.5 && point.x < image.width() + 0.5 &&
          point.y < image.height() + 0.5)) {
        return 0;
    }
    const auto at = [&image](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() ? image.row(y)[x] : 0;
    };
    // A centre at 3.5 gives 1024, so x = 4 with fraction 0, which is pixel 3 alone. A point on the
    // left edge, 0, gives 128: half clear, half pixel 0.
    const int across = static_cast<int>((point.x + 0.5) * 256);
    const int down = static_cast<int>((point.y + 0.5) * 256);
    const int x = across >> 8;
    const int y = down >> 8;
    return mixed(mixed(at(x - 1, y - 1), at(x, y - 1), across & 255),
                 mixed(at(x - 1, y), at(x, y), across & 255), down & 255);
}

void drawTurned(const Image& image, const Matrix& inverse, const Blender& blender) {
    const Block& block = blender.block();
    std::vector<Pixel> line(block.width);
    for (int y = block.top; y < block.top + block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            // The block is the box around the turned image; in its corners sample gives clear
            // pixels, which add nothing.
            line[x] = sample(image, inverse * Point{block.left + x + 0.5, y + 0.5});
        }
        blender.blend(y, line.data());
    }
}

Rect areaOf(const Image& image) {
    return {0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
}

}  // namespace

Rect SoftwareCanvas::area() const {
    return areaOf(target_);
}

void SoftwareCanvas::clear(const Rect& part) {
    const Block block(part);
    for (int y = block.top; y < block.top + block.height; ++y) {
        std::fill_n(target_.row(y) + block.left, block.width, premultiplied(0, 255));
    }
}

void SoftwareCanvas::draw(const SharedImage& image, const Matrix& matrix, double alpha, const Rect& clip) {
    const Rect covered = (matrix * areaOf(*image)).intersection(clip);
    if (covered.empty()) return;
    const Block block(covered);
    // A thin strip may hold no pixel centre: from 2.6 to 3.4 both edges give 3, and the width is
    // 0. The paths below rely on at least one pixel.
    if (block.width <= 0 || block.height <= 0) return;

    const Blender blender(target_, block, alpha);
    if (shiftsByWholePixels(matrix)) {
        drawShifted(*image, matrix, blender);
    } else if (matrix.b == 0 && matrix.c == 0) {
        // From here on the matrix must be invertible; the renderer drops strokes whose matrix is
        // not.
        drawUpright(*image, matrix.inverse(), blender);
    } else {
        drawTurned(*image, matrix.inverse(), blender);
    }
}

}  // namespace sevenlock
