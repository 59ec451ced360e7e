/*
 * Walks the clips depth first from the root and appends strokes for their pictures and text, so
 * the order of the Drawing is the order of painting, back to front. Each clip gets its own copy of
 * the brush, which narrow cuts down and paintContent combines with each child's matrix and alpha,
 * so siblings do not affect each other. A clip with nothing left to show is dropped with all that
 * lies inside it.
 */
#include "platform/painter.h"

#include <algorithm>
#include <cmath>

namespace sevenlock {
namespace {

/// Cuts a region down to what also lies in `limit`. False if nothing is left.
bool intersect(std::vector<Rect>& region, const std::vector<Rect>& limit) {
    // An empty region stands for no limit yet, so it starts as the whole stage. After a false
    // return it is empty again and would read as unlimited, so the caller must drop the clip.
    if (region.empty()) region = {stageArea};
    std::vector<Rect> shared;
    for (const Rect& a : region) {
        for (const Rect& b : limit) {
            if (const Rect part = a.intersection(b); !part.empty()) shared.push_back(part);
        }
    }
    region = std::move(shared);
    return !region.empty();
}

}  // namespace

Drawing Painter::paint(const Stage& stage) {
    Painter painter(stage);
    painter.paintClip(stage.root(), {});
    return std::move(painter.drawing_);
}

void Painter::paintClip(const Clip& clip, Stroke brush) {
    if (!clip.visible() || clip.masked_ || !narrow(clip, brush)) return;
    // The halo goes in first, to lie beneath the plain content. While it is drawn, nested glows
    // add no halo of their own and text is left out.
    if (clip.glow() && !brush.glow) {
        Stroke halo = brush;
        halo.glow = clip.glow();
        paintContent(clip, halo);
    }
    paintContent(clip, brush);
}

void Painter::paintContent(const Clip& clip, const Stroke& brush) {
    if (const auto& field = clip.symbol().textField; field && !brush.glow) {
        const bool caret = stage_.focused() == &clip;
        // A focused field is added even when empty, so that its caret shows.
        if (caret || !clip.text().empty()) drawing_.emplace_back(brush).text = {clip.text(), &*field, caret};
    }
    for (const Clip::Child& child : clip.children_) {
        const auto [matrix, alpha] = clip.lookOf(child);
        if (alpha <= 0 || !matrix.invertible()) continue;
        Stroke inner = brush;
        inner.matrix = brush.matrix * matrix;
        inner.alpha *= std::min(alpha, 1.0);
        if (child.clip) {
            paintClip(*child.clip, std::move(inner));
        } else {
            paintPicture(*child.placement->picture, std::move(inner));
        }
    }
}

void Painter::paintPicture(const Picture& picture, Stroke stroke) {
    const Rect area = stroke.matrix * picture.area;
    const auto touches = [&](const Rect& rect) { return !rect.intersection(area).empty(); };
    if (stroke.region.empty() ? !touches(stageArea) : std::ranges::none_of(stroke.region, touches)) return;
    stroke.picture = &picture;
    drawing_.push_back(std::move(stroke));
}

/// Applies the clip's window, mask and iris. False if they leave nothing to see.
bool Painter::narrow(const Clip& clip, Stroke& brush) const {
    // A window is in the clip's own coordinates and needs the brush's matrix; mask rows and the
    // iris are already in those of the stage.
    const auto& window = clip.symbol().window;
    if (window && !intersect(brush.region, {brush.matrix * *window})) return false;
    if (clip.mask_ && !intersect(brush.region, rowsOf(*clip.mask_))) return false;
    const bool opening = clip.iris_ && stage_.now() < clip.iris_->start + clip.iris_->duration;
    return !opening || intersect(brush.region, {irisOpening(clip)});
}

Rect Painter::irisOpening(const Clip& clip) const {
    const Clip::Iris& iris = *clip.iris_;
    const Rect whole = clip.bounds();
    // Start points run from 1 to 9 by rows over a 3 by 3 grid: 6 gives column 2 and row 1, the
    // middle of the right edge.
    const int column = (iris.startPoint - 1) % 3;
    const int row = (iris.startPoint - 1) / 3;
    const Point from{whole.x + whole.width * column / 2, whole.y + whole.height * row / 2};
    // The distance to the farthest edge, so that the square covers the whole clip at the end: 200
    // for a 200 by 100 clip opened from a corner.
    const double reach =
        std::max({from.x - whole.x, whole.right() - from.x, from.y - whole.y, whole.bottom() - from.y});
    const double time = std::chrono::duration<double>(stage_.now() - iris.start) / iris.duration;
    const double half = reach * ease(iris.easing, time);
    return {from.x - half, from.y - half, 2 * half, 2 * half};
}

/// A shape as one rectangle a row, from its first solid point to its last: masks have no holes.
std::vector<Rect> Painter::rowsOf(const Clip& shape) {
    const Rect bounds = shape.bounds().intersection(stageArea);
    const Matrix toShape = shape.stageMatrix().inverse();
    std::vector<Rect> rows;
    for (int y = static_cast<int>(bounds.y); y < bounds.bottom(); ++y) {
        const auto solid = [&](int x) { return shape.coversLocal(toShape * Point{x + 0.5, y + 0.5}); };
        int left = static_cast<int>(bounds.x);
        int right = static_cast<int>(std::ceil(bounds.right()));
        while (left < right && !solid(left)) ++left;
        while (left < right && !solid(right - 1)) --right;
        const Rect row{1.0 * left, 1.0 * y, 1.0 * (right - left), 1};
        // Equal rows merge, so an upright box 50 rows high ends as one rectangle. A row without a
        // solid point has width 0 and adds nothing in intersect.
        if (!rows.empty() && rows.back().x == row.x && rows.back().width == row.width) {
            ++rows.back().height;
        } else {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace sevenlock
