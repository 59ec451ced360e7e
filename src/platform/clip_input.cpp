// Clips and the player: listeners, dragging and the keyboard.

#include <algorithm>

#include "platform/clip.h"
#include "platform/pointer.h"
#include "platform/scheduler.h"
#include "platform/stage.h"

namespace sevenlock {

struct Clip::Listener {
    Event event;
    Handle<> owner;  ///< Empty once unhooked.
    /// Shared, so that the handler running now outlives its replacement until it returns.
    std::shared_ptr<const Callback> handler;
};

bool Clip::listens(Event event) const {
    return std::ranges::any_of(listeners_,
                               [event](const auto& each) { return each->event == event && each->owner; });
}

void Clip::on(Event event, Clip& target, Callback handler) {
    if (!onStage() || !target.onStage()) return;
    std::erase_if(target.listeners_, [](const auto& each) { return !each->owner; });
    const auto hooked = std::ranges::find_if(target.listeners_, [&](const auto& each) {
        return each->event == event && each->owner.get() == this &&
               each->handler->target_type() == handler.target_type();
    });
    auto shared = std::make_shared<const Callback>(std::move(handler));
    if (hooked == target.listeners_.end()) {
        target.listeners_.push_back(std::make_shared<Listener>(Listener{event, *this, std::move(shared)}));
    } else {
        // Hooked again, it keeps its turn, but what it captured may differ: the newest handler wins. The
        // record stays, so that an event being delivered still meets it, and runs the newest when its turn
        // comes.
        (*hooked)->handler = std::move(shared);
    }
}

void Clip::unhook(Clip& target, std::optional<Event> event) {
    for (const auto& listener : target.listeners_) {
        if (listener->owner.get() == this && (!event || listener->event == event)) listener->owner = {};
    }
}

/// Walks a copy, since a handler may hook and unhook.
void Clip::notify(Event event) {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        if (listener->event != event || !listener->owner) continue;
        const std::shared_ptr<const Callback> handler = listener->handler;
        (*handler)();
    }
}

Clip& Clip::stageTarget() const {
    return *stage_->listeners_;
}

void Clip::dropOwnWork() {
    stage_->scheduler_->dropWorkOf(*this);
    stage_->pointer_->dropWorkOf(*this);
    unhookStage();
}

void Clip::dropPendingWork() {
    forEach(&Clip::dropOwnWork);
}

void Clip::startDrag(Clip& target) {
    if (onStage()) stage_->pointer_->startDrag(*this, target);
}

void Clip::stopDrag() {
    stage_->pointer_->stopDrag();
}

void Clip::setPointerHidden(bool hidden) {
    if (hidden) {
        stage_->pointer_->hide(*this);
    } else {
        stage_->pointer_->show();
    }
}

void Clip::focus() {
    if (onStage() && selectable_) stage_->focus_ = *this;
}

void Clip::setSelectable(bool selectable) {
    selectable_ = selectable;
    if (!selectable && stage_->focused() == this) stage_->focus_ = {};
}

}  // namespace sevenlock
