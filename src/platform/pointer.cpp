#include "platform/pointer.h"

#include <algorithm>
#include <utility>

namespace sevenlock {

void Pointer::press(Point point) {
    const Chain chain = arriveAt(point);
    pressed_ = chain;
    if (!chain.empty() && takesKeyboard(*chain.front())) chain.front()->focus();
    bubble(Event::press, chain);
}

void Pointer::move(Point point) {
    bubble(Event::move, arriveAt(point));
}

void Pointer::release(Point point) {
    Chain chain = arriveAt(point);
    const std::optional<Chain> pressed = std::exchange(pressed_, std::nullopt);
    bubble(Event::release, chain);
    if (!pressed) return;

    // A click belongs to the clips that lay under the pointer at both ends.
    std::erase_if(chain, [&](const Handle<>& clip) {
        return std::ranges::find(*pressed, clip.get(), &Handle<>::get) == pressed->end();
    });
    bubble(Event::click, chain);
}

/// Lost, the press lets go nowhere: what follows the pointer on the stage, a drag above all, hears that it
/// has ended, and no clip hears a click.
void Pointer::cancelPress() {
    if (!std::exchange(pressed_, std::nullopt)) return;
    stage_.listeners_->notify(Event::release);
}

Clip* Pointer::hitAt(Point point) const {
    return hit(stage_.root(), point, point, false);
}

/// As a press would find it, with the clips around it only letting it through or not.
bool Pointer::takesAt(Clip& clip, Point point) {
    for (const Clip* outer = clip.parent(); outer != nullptr; outer = outer->parent()) {
        if (!outer->visible() || !outer->inputEnabled()) return false;
        const auto& window = outer->symbol().window;
        if (window && !window->contains(outer->fromStage(point))) return false;
        if (outer->mask_ && !outer->mask_->covers(point)) return false;
    }
    const Matrix matrix = clip.stageMatrix();
    if (!matrix.invertible()) return false;
    return hit(clip, matrix.inverse() * point, point, true) != nullptr;
}

Clip* Pointer::coverAt(Point point) const {
    return hit(stage_.root(), point, point, false, true);
}

Cursor Pointer::cursor() const {
    if (hider_) return Cursor::hidden;
    for (const Clip* clip = hitAt(position_); clip != nullptr; clip = clip->parent()) {
        if (clip->handCursor_ && (clip->listens(Event::press) || clip->listens(Event::click)))
            return Cursor::hand;
    }
    return Cursor::arrow;
}

void Pointer::startDrag(Clip& owner, Clip& target) {
    dragOwner_ = owner;
    dragged_ = target;
    follow();
}

void Pointer::dropWorkOf(const Clip& owner) {
    if (dragOwner_.get() == &owner) stopDrag();
    if (hider_.get() == &owner) show();
}

bool Pointer::takesKeyboard(const Clip& clip) {
    const auto& field = clip.symbol().textField;
    return field && field->width > 0 && clip.selectable_;
}

namespace {

/// Whether a press may land in the clip at all, before its shapes are looked at.
bool reachable(const Clip& clip, bool throughGates) {
    return clip.visible() && (clip.inputEnabled() || throughGates);
}

}  // namespace

/// `taking`: a clip further out listens or blocks, so this one's shapes count as that clip's.
/// `throughGates`: as if every clip had its input on.
Clip* Pointer::hit(Clip& clip, Point local, Point onStage, bool taking, bool throughGates) {
    const Symbol& symbol = clip.symbol();
    if (!reachable(clip, throughGates)) return nullptr;
    if (symbol.window && !symbol.window->contains(local)) return nullptr;
    if (clip.mask_ && !clip.mask_->covers(onStage)) return nullptr;

    // A mask is not drawn, so it must not shield what it shows.
    taking = (taking && !clip.masked_) || symbol.blocks || takesKeyboard(clip) ||
             clip.listens(Event::press) || clip.listens(Event::click) || clip.listens(Event::release) ||
             clip.listens(Event::move);
    for (auto child = clip.children_.rbegin(); child != clip.children_.rend(); ++child) {
        if (child->clip ? !reachable(*child->clip, throughGates) : !taking) continue;
        const Matrix matrix = clip.lookOf(*child).matrix;
        if (!matrix.invertible()) continue;
        const Point inner = matrix.inverse() * local;
        if (!child->clip) {
            if (child->placement->picture->covers(inner)) return &clip;
        } else if (Clip* found = hit(*child->clip, inner, onStage, taking, throughGates)) {
            return found;
        }
    }
    const auto area = clip.ownArea();
    return taking && area && area->contains(local) ? &clip : nullptr;
}

Pointer::Chain Pointer::arriveAt(Point point) {
    position_ = point;
    follow();
    Chain chain;
    for (Clip* clip = hitAt(point); clip != nullptr; clip = clip->parent()) chain.emplace_back(*clip);
    return chain;
}

void Pointer::follow() {
    if (dragOwner_ && dragged_) dragged_->moveTo(dragged_->parent()->fromStage(position_));
}

void Pointer::bubble(Event event, const Chain& chain) {
    for (const Handle<>& clip : chain) {
        if (clip) clip->notify(event);
    }
    stage_.listeners_->notify(event);
}

}  // namespace sevenlock
