/*
 * Draws a list of strokes on a canvas, limited to the rectangle that changed since the last frame.
 * A frame goes through render: place drops strokes that cannot be seen and gives the others pixel
 * bounds, changeTo compares them with drawn_, and paint lays down those that touch the changed
 * part. Both draw and show lead there, and differ in whether they wait for pictures. The list
 * drawn_ counts only while drawnArea_ equals the area of the canvas, so emptying that area forces
 * a full frame.
 */
#include "platform/desktop/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/picture_pack.h"

namespace sevenlock {
namespace {

constexpr double tolerance = 1e-6;

bool near(double value, double wanted) {
    return std::abs(value - wanted) < tolerance;
}

bool upright(const Matrix& matrix) {
    return near(matrix.b, 0) && near(matrix.c, 0);
}

// Measures both axes by length, so that a turn does not count as shrinking: a quarter turn at
// double size has a = 0 and b = 2, and still gives 2.
double largerScale(const Matrix& matrix) {
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

/// Each edge by itself, so that rectangles that abut still do.
Rect rounded(const Rect& rect) {
    const Point corner{std::round(rect.x), std::round(rect.y)};
    // Edges 0, 10.4 and 20.8 become 0, 10 and 21, so two neighbours get widths 10 and 11 and still
    // meet at 10.
    return {corner.x, corner.y, std::round(rect.right()) - corner.x, std::round(rect.bottom()) - corner.y};
}

/// Whole pixels around it, with room for rounding and filtering.
Rect padded(const Rect& rect) {
    return rounded({rect.x - 2, rect.y - 2, rect.width + 4, rect.height + 4});
}

// Maps an image of this size onto the rectangle: 200 pixels over a width of 100 at x = 50 give
// scale 0.5 and shift 50.
Matrix stretching(double width, double height, const Rect& over) {
    return {over.width / width, 0, 0, over.height / height, over.x, over.y};
}

/// An image at its own size is sharpest, and fastest to draw, on whole pixels.
Matrix snapped(Matrix matrix) {
    if (!upright(matrix)) return matrix;
    // The software canvas compares b and c with zero exactly, so a tiny remainder here would send
    // the image down the path for turned ones.
    matrix.b = matrix.c = 0;
    if (!near(matrix.a, 1) || !near(matrix.d, 1)) return matrix;
    return Matrix::translation({std::round(matrix.tx), std::round(matrix.ty)});
}

// A glow carries a picture too, but is drawn from the glow cache, so it does not count as one.
bool isPicture(const Stroke& stroke) {
    return stroke.picture != nullptr && !stroke.glow;
}

double alphaOf(const Stroke& stroke) {
    return stroke.glow ? stroke.alpha * stroke.glow->alpha : stroke.alpha;
}

}  // namespace

// The reader shares ownership of the pack, which therefore lives as long as the reader does and
// keeps the lambda copyable.
Renderer::Renderer(Canvas& canvas, const std::string& assets)
    : Renderer(canvas, assets, [pack = std::make_shared<PicturePack>(assets)](const std::string& file) {
          return pack->read(file);
      }) {}

// The header declares ownPictures_ before pictures_, so the cache exists by the time the reference
// is bound to it. Swapping the two would break this.
Renderer::Renderer(Canvas& canvas, const std::string& assets, ReadPicture read)
    : canvas_(canvas),
      ownPictures_(std::make_unique<PictureCache>(std::move(read), pictureBudget, smallPictureBudget)),
      pictures_(*ownPictures_),
      typesetter_(assets + "/fonts/Lato-Bold.ttf") {}

Renderer::Renderer(Canvas& canvas, const std::string& assets, PictureCache& pictures)
    : canvas_(canvas), pictures_(pictures), typesetter_(assets + "/fonts/Lato-Bold.ttf") {}

// Takes the drawing whole, hidden strokes included, since without a canvas there is no size to
// judge them by.
std::vector<const Picture*> Renderer::picturesOf(const Drawing& drawing) {
    std::vector<const Picture*> pictures;
    for (const Stroke& stroke : drawing) {
        if (isPicture(stroke)) pictures.push_back(stroke.picture);
    }
    return pictures;
}

Renderer::Outcome Renderer::render(const Drawing& drawing, bool waits) {
    glows_.beginFrame();
    halves_.beginFrame();
    typesetter_.beginFrame();
    std::vector<Placed> next = place(drawing);
    // A resized canvas or a call to invalidate makes the areas differ, and then the whole canvas
    // counts as changed.
    Rect changed = drawnArea_ == canvas_.area() ? changeTo(next) : canvas_.area();
    // What was drawn from larger copies is drawn again with any other change, once its own copies come, or
    // when the caller would wait for them.
    if (!standIns_.empty() && (!changed.empty() || waits || halves_.made() != halvesMade_)) {
        for (const Rect& standIn : standIns_) changed = changed.united(standIn);
    }
    if (changed.empty()) return Outcome::unchanged;

    std::vector<const Picture*> needed;
    for (const Placed& placed : next) {
        if (isPicture(placed.stroke)) needed.push_back(placed.stroke.picture);
    }
    if (!pictures_.need(needed) && !waits) return Outcome::heldBack;

    // Painting can throw on a damaged file. Until the end of the frame the area stays empty, so a
    // half-painted canvas is followed by a full redraw.
    invalidate();
    // The canvas may widen the part, as a window does after a change of size, so from here on the
    // returned part counts.
    const Rect part = canvas_.begin(changed);
    if (next.empty() || !hidesAllBelow(next.front().stroke)) canvas_.clear(part);
    standIns_.clear();
    // Noted before painting, so that a copy finished meanwhile makes the counts differ and brings
    // a redraw.
    halvesMade_ = halves_.made();
    for (const Placed& placed : next) {
        if (placed.bounds.intersection(part).empty()) continue;
        if (!paint(placed.stroke, part, waits)) standIns_.push_back(placed.bounds);
    }
    canvas_.present();
    drawn_ = std::move(next);
    drawnArea_ = canvas_.area();
    return Outcome::drawn;
}

Renderer::Outcome Renderer::show(const Stage& stage) {
    const Drawing drawing = stage.draw();
    const Outcome outcome = render(drawing, false);

    std::vector<const Picture*> pictures(drawing.size());
    std::ranges::transform(drawing, pictures.begin(), &Stroke::picture);
    // Looking ahead is repeated only when the pictures or the ways change: a stroke that merely
    // moves leaves the list equal. It also happens after a frame was held back.
    if (pictures != shownPictures_ || stage.wayChanges() != shownWayChanges_)
        expect(lookahead_.likelyPictures(stage.root(), drawing));
    shownPictures_ = std::move(pictures);
    shownWayChanges_ = stage.wayChanges();
    return outcome;
}

Matrix Renderer::stageToCanvas() const {
    return stretching(stageArea.width, stageArea.height, canvas_.area());
}

/// Leaves out what cannot be seen, without decoding it.
std::vector<Renderer::Placed> Renderer::place(const Drawing& drawing) {
    const auto cover = std::find_if(drawing.rbegin(), drawing.rend(),
                                    [this](const Stroke& stroke) { return hidesAllBelow(stroke); });
    const Matrix toCanvas = stageToCanvas();
    std::vector<Placed> result;
    // The base of a reverse iterator lies one past its element. With the cover at index 3 of 5,
    // base is 4 and prev gives 3, so strokes 0 to 2 are dropped.
    for (auto stroke = cover == drawing.rend() ? drawing.begin() : std::prev(cover.base());
         stroke != drawing.end(); ++stroke) {
        if (alphaOf(*stroke) <= 0 || !stroke->matrix.invertible()) continue;
        const Rect area = isPicture(*stroke) ? stroke->picture->area : spriteOf(*stroke).area;
        Rect seen = (stroke->matrix * area).intersection(stageArea);
        // Only the box around the region is kept here; paint clips to the single rectangles. An
        // empty region means no clipping.
        if (!stroke->region.empty()) {
            Rect around;
            for (const Rect& rect : stroke->region) around = around.united(rect);
            seen = seen.intersection(around);
        }
        if (!seen.empty()) result.push_back({*stroke, padded(toCanvas * seen).intersection(canvas_.area())});
    }
    return result;
}

/// The rectangle around the strokes that have come, gone or changed.
Rect Renderer::changeTo(const std::vector<Placed>& next) const {
    // Skips what is equal at the front, then at the back. From A B C D to A B X C D only X is
    // left, where comparing by position alone would also redraw C and D.
    auto [before, after] = std::ranges::mismatch(drawn_, next);
    auto beforeEnd = drawn_.end();
    auto afterEnd = next.end();
    while (before != beforeEnd && after != afterEnd && beforeEnd[-1] == afterEnd[-1]) --beforeEnd, --afterEnd;

    Rect changed;
    for (; before != beforeEnd && after != afterEnd; ++before, ++after) {
        // Both places are needed: the old one to uncover what lay below, the new one to draw the
        // stroke.
        if (*before != *after) changed = changed.united(before->bounds).united(after->bounds);
    }
    for (; before != beforeEnd; ++before) changed = changed.united(before->bounds);
    for (; after != afterEnd; ++after) changed = changed.united(after->bounds);
    return changed;
}

bool Renderer::hidesAllBelow(const Stroke& stroke) const {
    if (!isPicture(stroke) || !stroke.picture->opaque || stroke.alpha < 1 || !upright(stroke.matrix))
        return false;
    const auto fillsCanvas = [this](const Rect& onStage) {
        // Rounding forgives a sliver: on a canvas 1600 wide, an edge at 1599.7 still counts as
        // full. A region must have one rectangle that fills the canvas alone; two halves do not
        // count, which costs only some drawing.
        return rounded(stageToCanvas() * onStage).intersection(canvas_.area()) == canvas_.area();
    };
    return fillsCanvas(stroke.matrix * stroke.picture->area) &&
           (stroke.region.empty() || std::ranges::any_of(stroke.region, fillsCanvas));
}

Sprite Renderer::spriteOf(const Stroke& stroke) {
    // Text is asked for at its scale on the canvas, a glow at its scale on the stage.
    if (stroke.text) return typesetter_.get(*stroke.text, largerScale(stageToCanvas() * stroke.matrix));
    if (stroke.glow) return glows_.get(*stroke.picture, *stroke.glow, largerScale(stroke.matrix));
    return {pictures_.get(*stroke.picture), stroke.picture->area};
}

bool Renderer::paint(const Stroke& stroke, const Rect& part, bool waits) {
    Sprite sprite = spriteOf(stroke);
    const auto imageToCanvas = [&](int width, int height) {
        return stageToCanvas() * stroke.matrix * stretching(width, height, sprite.area);
    };
    // Below half size, linear filtering skips pixels and fine detail sparkles.
    int halvings = 0;
    int width = sprite.image->width();
    int height = sprite.image->height();
    // An image 1000 wide shown at 200 has scale 0.2, then 0.4 at 500 and 0.8 at 250, where it
    // stops after two halvings. Odd sizes round up, so 5 becomes 3.
    for (; largerScale(imageToCanvas(width, height)) < 0.5 + tolerance && std::min(width, height) > 1;
         width = (width + 1) / 2, height = (height + 1) / 2) {
        ++halvings;
    }
    sprite.image = waits ? halves_.get(sprite.image, halvings) : halves_.nearest(sprite.image, halvings);

    const Matrix matrix = snapped(imageToCanvas(sprite.image->width(), sprite.image->height()));
    if (stroke.region.empty()) canvas_.draw(sprite.image, matrix, alphaOf(stroke), part);
    for (const Rect& rect : stroke.region) {
        // Rectangles that share an edge round it alike, so a translucent stroke neither leaves a
        // gap there nor blends twice.
        const Rect clip = rounded(stageToCanvas() * rect).intersection(part);
        if (!clip.empty()) canvas_.draw(sprite.image, matrix, alphaOf(stroke), clip);
    }
    return sprite.image->width() == width;
}

}  // namespace sevenlock
