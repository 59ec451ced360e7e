// Clips in time: frames and their scripts, timers and tweens.

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clip.h"
#include "platform/library.h"
#include "platform/scheduler.h"
#include "platform/stage.h"

namespace sevenlock {

int Clip::totalFrames() const {
    return std::max(symbol_->frames, 1);
}

std::string_view Clip::currentLabel() const {
    const Label* nearest = nullptr;
    for (const Label& label : symbol_->labels) {
        if (label.frame <= frame_ && (nearest == nullptr || label.frame > nearest->frame)) nearest = &label;
    }
    return nearest != nullptr ? std::string_view(nearest->name) : std::string_view();
}

int Clip::frameNumber(const Symbol& symbol, const Frame& frame) {
    if (frame.number == 0) return symbol.frameOf(frame.label);
    const int total = std::max(symbol.frames, 1);
    const int number = frame.number > 0 ? frame.number : total + 1 + frame.number;
    return number >= 1 && number <= total ? number : 0;
}

int Clip::resolve(const Frame& frame) const {
    const int number = frameNumber(*symbol_, frame);
    if (number == 0) {
        reportMissing(frame.number == 0 ? "label \"" + frame.label + '"'
                                        : "frame " + std::to_string(frame.number));
    }
    return number;
}

int Clip::arrivalFrame(const Symbol& symbol) const {
    return library_ != nullptr ? library_->arrivalFrame(symbol, *this) : 0;
}

void Clip::leadsTo(const Clip& timeline, const Frame& frame) {
    leadsTo(timeline.symbol(), frame);
}

void Clip::leadsTo(const Symbol& timeline, const Frame& frame) {
    const int number = frameNumber(timeline, frame);
    const auto press = std::ranges::find(ways_, 0, &Way::from);
    if (number == 0) {
        leadsNowhere();
    } else if (press == ways_.end()) {
        ways_.push_back({0, {&timeline, number}});
        changeWays();
    } else if (press->to != View{&timeline, number}) {
        press->to = {&timeline, number};
        changeWays();
    }
}

void Clip::leadsNowhere() {
    if (std::erase_if(ways_, [](const Way& way) { return way.from == 0; }) > 0) changeWays();
}

void Clip::wayFrom(const Frame& from, const Symbol& timeline, const Frame& to) {
    const Way way{frameNumber(*symbol_, from), {&timeline, frameNumber(timeline, to)}};
    if (way.from == 0 || way.to.frame == 0 || std::ranges::count(ways_, way) > 0) return;
    ways_.push_back(way);
    changeWays();
}

void Clip::clearWaysFrom() {
    if (std::erase_if(ways_, [](const Way& way) { return way.from != 0; }) > 0) changeWays();
}

void Clip::changeWays() {
    if (stage_ != nullptr) ++stage_->wayChanges_;
}

void Clip::nextFrame() {
    jump(std::min(frame_ + 1, totalFrames()), false);
}

void Clip::prevFrame() {
    jump(std::max(frame_ - 1, 1), false);
}

/// The clip whose frames this one's placements count.
const Clip& Clip::timeline() const {
    return hasTimeline() || parent_ == nullptr ? *this : parent_->timeline();
}

void Clip::jump(int frame, bool playing) {
    if (frame == 0 || !onStage()) return;
    const bool moves = std::exchange(frame_, frame) != frame;
    setPlaying(playing);
    if (!moves) return;
    frameEntered_ = stage_->now();
    place(frame);
    scriptPending_ = true;
    runPendingScripts();
}

void Clip::place(int frame) {
    const int previous = std::exchange(placedFrame_, frame);
    const auto addedByCode = [](const Child& child) { return child.clip && child.clip->ownPlacement_; };
    const auto leaves = [&](const Child& child) {
        return !addedByCode(child) && !child.placement->standsOn(frame);
    };

    for (auto child = children_.begin(); child != children_.end();) {
        if (leaves(*child)) {
            if (child->clip) discard(std::move(child->clip));
            child = children_.erase(child);
        } else {
            if (child->clip && !child->clip->hasTimeline()) child->clip->place(frame);
            ++child;
        }
    }
    for (const Placement& placement : symbol_->placements) {
        if (!placement.standsOn(frame) || placement.standsOn(previous)) continue;
        const auto above = std::ranges::find_if(children_, [&](const Child& child) {
            return addedByCode(child) || child.placement > &placement;
        });
        children_.insert(above, build(placement));
    }
}

/// Its own script first. That may move or remove any child, so they are looked at only afterwards.
void Clip::runPendingScripts() {
    if (std::exchange(scriptPending_, false)) onFrame(frame_);
    std::vector<Handle<>> waiting;
    for (const Child& child : children_) {
        if (child.clip && (child.clip->scriptPending_ || !child.clip->hasTimeline())) {
            waiting.emplace_back(*child.clip);
        }
    }
    for (const Handle<>& clip : waiting) {
        if (clip) clip->runPendingScripts();
    }
}

void Clip::setPlaying(bool playing) {
    playing = playing && onStage() && (symbol_->loops || frame_ < totalFrames());
    if (playing && !playing_) {
        frameEntered_ = stage_->now();
        stage_->scheduler_->startPlaying(*this);
    }
    playing_ = playing;
}

void Clip::stepFrame() {
    frameEntered_ = stage_->now();
    jump(frame_ % totalFrames() + 1, true);
}

Time Clip::framePeriod() const {
    return Time(std::max(1LL, std::llround(1e6 / symbol_->rate)));
}

TimerId Clip::after(Time delay, Callback callback) {
    return stage_->scheduler_->startTimer(*this, delay, Time::zero(), std::move(callback));
}

TimerId Clip::every(Time period, Callback callback) {
    return stage_->scheduler_->startTimer(*this, period, period, std::move(callback));
}

void Clip::cancel(TimerId timer) {
    stage_->scheduler_->cancel(timer);
}

void Clip::tween(Clip& target, Time duration, const Motion& motion, Callback done) {
    if (onStage()) stage_->scheduler_->startTween(*this, target, duration, motion, std::move(done));
}

}  // namespace sevenlock
