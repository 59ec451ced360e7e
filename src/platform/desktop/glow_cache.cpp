/*
 * Turns a picture's hit mask into a blurred sprite of one colour and keeps it for later frames.
 * `get` reduces the blur to a whole reach and looks for a sprite made with the same values.
 * Failing that, `makeGlow` samples the mask on a grid, blurs the grid and colours it.
 */
#include "platform/desktop/glow_cache.h"

#include <algorithm>
#include <cmath>

namespace sevenlock {
namespace {

/// A wider glow is made on a coarser grid: it has no detail to lose.
constexpr double mostCellsOfReach = 12;
constexpr double longestReach = 400;

struct Grid {
    int columns;
    int rows;
    std::vector<float> cells = std::vector<float>(static_cast<std::size_t>(columns) * rows);

    float& at(int column, int row) { return cells[static_cast<std::size_t>(row) * columns + column]; }
};

/// Averages along the rows and gives the result with rows and columns swapped, ready for the other direction.
Grid blurredAndSwapped(Grid grid, int radius) {
    Grid result{grid.rows, grid.columns};
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < grid.rows; ++line) {
        float sum = 0;
        // The sum slides along the line: one cell enters ahead and one leaves behind. Starting at
        // `-radius` fills it before the first result is stored. Cells beyond either end count as
        // empty.
        for (int centre = -radius; centre < grid.columns; ++centre) {
            if (centre + radius < grid.columns) sum += grid.at(centre + radius, line);
            if (centre > radius) sum -= grid.at(centre - radius - 1, line);
            if (centre >= 0) result.at(line, centre) = sum * share;
        }
    }
    return result;
}

Grid silhouette(const Picture& picture, const Rect& area, double cell) {
    Grid grid{static_cast<int>(std::lround(area.width / cell)),
              static_cast<int>(std::lround(area.height / cell))};
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const Point centre{area.x + (column + 0.5) * cell, area.y + (row + 0.5) * cell};
            grid.at(column, row) = picture.covers(centre) ? 1 : 0;
        }
    }
    return grid;
}

Sprite makeGlow(const Picture& picture, const Glow& glow, int reach) {
    // A reach of 30 gives a radius of 6 cells, each 2.5 wide; a reach of 5 gives a radius of 3 and
    // cells of 1. Two blurs spread the shape by twice the radius, so the margin of one cell more
    // keeps the border empty.
    const int radius = static_cast<int>(std::ceil(std::min<double>(reach, mostCellsOfReach) / 2));
    const double cell = std::max(1.0, reach / (2.0 * radius));
    const double margin = (2 * radius + 1) * cell;
    const Rect& solid = picture.solidArea;
    // The sides are whole numbers of cells, so the rounding in `silhouette` loses nothing and the
    // image fits the area exactly.
    const Rect area{solid.x - margin, solid.y - margin, std::ceil(solid.width / cell) * cell + 2 * margin,
                    std::ceil(solid.height / cell) * cell + 2 * margin};

    // Two box blurs each way come close to a bell curve.
    Grid grid = silhouette(picture, area, cell);
    // Each pass swaps rows and columns, so only an even number leaves the grid upright.
    for (int pass = 0; pass < 4; ++pass) grid = blurredAndSwapped(std::move(grid), radius);

    Image image(grid.columns, grid.rows);
    std::ranges::transform(grid.cells, image.row(0), [&glow](float cover) {
        return premultiplied(glow.colour, std::lround(std::clamp(cover * glow.strength, 0.0, 1.0) * 255));
    });
    return {std::make_shared<const Image>(std::move(image)), area};
}

}  // namespace

Sprite GlowCache::get(const Picture& picture, const Glow& glow, double scale) {
    // Rounding lets nearly equal scales share one sprite. The lower bound of 1 keeps the radius at
    // 1 or more, which the division by it needs.
    const int reach = static_cast<int>(std::lround(std::clamp(glow.blur / scale, 1.0, longestReach)));
    const std::tuple key{&picture, glow.colour, reach, glow.strength};
    if (const Sprite* sprite = sprites_.find(key)) return *sprite;
    const Sprite sprite = makeGlow(picture, glow, reach);
    return sprites_.insert(key, sprite, sprite.image->bytes());
}

}  // namespace sevenlock
