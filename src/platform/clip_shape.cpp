// Clips in space: coordinates, bounds, overlap and masks.

#include <algorithm>

#include "platform/clip.h"
#include "platform/stage.h"

namespace sevenlock {

void Clip::moveTo(Point position) {
    pose_.x = position.x;
    pose_.y = position.y;
}

void Clip::setMask(Clip* shape) {
    if (mask_) mask_->masked_ = {};
    mask_ = shape != nullptr ? Handle<>(*shape) : Handle<>();
    if (mask_) mask_->masked_ = *this;
}

void Clip::irisIn(int startPoint, Time duration, Easing easing) {
    iris_ = Iris{startPoint, stage_->now(), duration, easing};
    // The painter works the opening out from the time; the tween keeps the stage drawing meanwhile.
    tween(*this, duration, {});
}

Point Clip::pointer() const {
    return fromStage(stage_->pointer());
}

Rect Clip::bounds() const {
    return boundsUnder(stageMatrix());
}

bool Clip::inReach() const {
    for (const Clip* clip = this; clip != nullptr; clip = clip->parent_) {
        if (!clip->visible_ || clip->masked_) return false;
    }
    // A clip with nothing in it may still come to its end.
    Rect area = bounds();
    if (area.empty()) return true;
    area = area.intersection(stageArea);
    for (const Clip* clip = parent_; clip != nullptr && !area.empty(); clip = clip->parent_) {
        if (clip->symbol_->window) area = area.intersection(clip->stageMatrix() * *clip->symbol_->window);
        if (clip->mask_) area = area.intersection(clip->mask_->bounds());
    }
    return !area.empty();
}

bool Clip::covers(Point point) const {
    const Matrix matrix = stageMatrix();
    return matrix.invertible() && coversLocal(matrix.inverse() * point);
}

bool Clip::boundsOverlap(const Clip& other) const {
    return !shapeForOverlap().intersection(other.shapeForOverlap()).empty();
}

bool Clip::pixelsOverlap(const Clip& other) const {
    const Rect shared = shapeForOverlap().intersection(other.shapeForOverlap());
    const Matrix toThis = stageMatrix().inverse();
    const Matrix toOther = other.stageMatrix().inverse();
    for (int row = 0; row + 0.5 < shared.height; ++row) {
        for (int column = 0; column + 0.5 < shared.width; ++column) {
            const Point point{shared.x + column + 0.5, shared.y + row + 0.5};
            if (coversLocal(toThis * point) && other.coversLocal(toOther * point)) return true;
        }
    }
    return false;
}

/// Faint paint, such as a dot at 0.4 opacity, is no shape: such a clip needs a hit area to overlap anything.
Rect Clip::shapeForOverlap() const {
    const Rect area = bounds();
    if (area.empty() && onStage()) {
        stage_->log().defect(path() + " (" + timeline().symbol_->name +
                             ") is tested for overlap but has no shape: draw it solid or give it a data-hit");
    }
    return area;
}

/// While a timeline plays, its keyed motion glides on towards the next frame.
Placement::Look Clip::lookOf(const Placement& placement, const Pose& pose) const {
    if (placement.tracks.empty()) return {pose.matrix(), pose.alpha};
    const Clip& clock = timeline();
    const std::chrono::duration<double> shown = stage_->now() - clock.frameEntered_;
    const double fraction = clock.playing_ ? std::min(shown / clock.framePeriod(), 1.0) : 0;
    return placement.look(pose, clock.frame_ + fraction);
}

Placement::Look Clip::lookOf(const Child& child) const {
    return lookOf(*child.placement, child.clip ? child.clip->pose_ : child.placement->pose);
}

Matrix Clip::stageMatrix() const {
    if (parent_ == nullptr) return pose_.matrix();
    return parent_->stageMatrix() * parent_->lookOf(*placement_, pose_).matrix;
}

Rect Clip::boundsUnder(const Matrix& matrix) const {
    if (const auto area = ownArea()) return matrix * *area;
    Rect bounds;
    for (const Child& child : children_) {
        const Matrix inner = matrix * lookOf(child).matrix;
        bounds = bounds.united(child.clip ? child.clip->boundsUnder(inner)
                                          : inner * child.placement->picture->solidArea);
    }
    return symbol_->window ? bounds.intersection(matrix * *symbol_->window) : bounds;
}

bool Clip::coversLocal(Point local) const {
    if (symbol_->window && !symbol_->window->contains(local)) return false;
    if (const auto area = ownArea(); area && area->contains(local)) return true;
    return std::ranges::any_of(children_, [&](const Child& child) {
        const Matrix matrix = lookOf(child).matrix;
        if (!matrix.invertible()) return false;
        const Point inner = matrix.inverse() * local;
        return child.clip ? child.clip->coversLocal(inner) : child.placement->picture->covers(inner);
    });
}

/// Its hit area, or the line of an editable text.
std::optional<Rect> Clip::ownArea() const {
    const auto& field = symbol_->textField;
    if (symbol_->hitArea || !field || field->width <= 0) return symbol_->hitArea;
    const double left = -field->width * static_cast<int>(field->align) / 2;
    return Rect{left, -1.2 * field->size, field->width, 1.7 * field->size};
}

}  // namespace sevenlock
