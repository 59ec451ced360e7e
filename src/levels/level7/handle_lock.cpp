#include "levels/level7/handle_lock.h"

namespace sevenlock::level7 {
namespace {

constexpr double fullPull = 80;
constexpr double swing = 70;

}  // namespace

void HandleLock::arm(Content& view) {
    view_ = &view;
    for (const int handle : {1, 2}) view.onPress(view.child("m", handle), [this, handle] { grasp(handle); });
}

void HandleLock::grasp(int handle) {
    handle_ = handle;
    entry_ += numbered("m", handle);
    showTally(handle);
    view_->child("ball").moveTo(view_->pointer());
    view_->onStage(Event::move, [this] { pull(); });
    view_->onStage(Event::release, [this] { letGo(); });
}

/// A degree for every move that stays on the grip and does not go up.
void HandleLock::pull() {
    Clip& finger = view_->child("ball");
    const double before = finger.y();
    finger.moveTo(view_->pointer());
    if (finger.y() < before) return;

    Clip& grip = wheel().child("r", handle_);
    if (turned() <= fullPull && finger.boundsOverlap(grip)) {
        wheel().setRotation(wheel().rotation() + direction());
        grip.gotoAndStop(2);
    } else if (turned() >= fullPull) {
        if (handle_ == 2) view_->level().closeInputGate();
        view_->unhookStage(Event::move);
        showBusy(true);
        swingBack(800ms);
    }
}

void HandleLock::letGo() {
    Level& level = view_->level();
    view_->unhookStage();
    view_->child("ball").setX(-500);
    if (entry_ == answer_ && level.isSet(clue_)) {
        for (Clip* handle : view_->series("m")) view_->unhook(*handle);
        level.set(solved_);
        onSolve_(*view_);
        view_->advanceAfter(1600ms);
    }

    level.closeInputGate();
    showBusy(true);
    if (turned() >= fullPull) {
        swingBack(800ms);
    } else {
        view_->tween(wheel(), 700ms, {.rotation = swing * direction()}, [this] { swingBack(700ms); });
    }
}

/// The lamps under the wheel light one by one for the first pulls, each with the way that its handle turns.
void HandleLock::showTally(int handle) {
    const std::vector<Clip*> lamps = view_->series("t");
    const std::size_t pulls = entry_.size() / numbered("m", handle).size();
    if (pulls <= lamps.size()) lamps[pulls - 1]->gotoAndStop(handle == 1 ? 3 : 2);
}

void HandleLock::swingBack(Time duration) {
    view_->tween(wheel(), duration, {.rotation = 0}, [this] {
        view_->level().openInputGate();
        showBusy(false);
    });
}

/// Both grips glow from the moment the wheel starts back until it rests, which is as long as it takes no
/// pull.
void HandleLock::showBusy(bool busy) {
    for (Clip* grip : wheel().series("r")) grip->gotoAndStop(busy ? 2 : 1);
}

}  // namespace sevenlock::level7
