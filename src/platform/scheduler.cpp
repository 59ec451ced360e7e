/*
 * Runs timers, tweens, timeline frames and ticks one at a time, on a clock that moves only when
 * told to. `advanceTo` asks `nextDue` for the earliest thing, moves the clock there, which also
 * poses the running tweens, and runs that one thing as a stage event. Then it asks again, since
 * what ran may have added or cancelled work. A tween is a one-shot timer with a `Tween` attached,
 * so its completion runs as a timer's callback does.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/stage.h"

namespace sevenlock {
namespace {

constexpr Time tickPeriod = Time(1s) / 30;

bool isPlaying(const Handle<>& clip) {
    return clip && clip->playing();
}

// The older tween gives up only what both would move, and still completes at its own time.
void yieldTo(Motion& running, const Motion& newer) {
    if (newer.x) running.x.reset();
    if (newer.y) running.y.reset();
    if (newer.scale) running.scale.reset();
    if (newer.rotation) running.rotation.reset();
    if (newer.alpha) running.alpha.reset();
    if (newer.visible) running.visible.reset();
}

void apply(Clip& clip, const Pose& from, const Motion& to, double time) {
    const bool ended = time >= 1;
    const double share = ease(to.easing, time);
    const auto between = [&](double start, double end) {
        // At the end the target value is set exactly, free of rounding.
        return ended ? end : start + (end - start) * share;
    };
    if (to.x) clip.setX(between(from.x, *to.x));
    if (to.y) clip.setY(between(from.y, *to.y));
    if (to.scale) clip.setScale(between(from.scaleX, *to.scale));
    if (to.rotation) clip.setRotation(between(from.rotation, *to.rotation));
    if (to.alpha) clip.setAlpha(between(from.alpha, *to.alpha));
    if (to.visible && ended) clip.setVisible(*to.visible);
}

}  // namespace

void Scheduler::advanceTo(Time time) {
    // In an advance to 100, a timer due at 40 that starts a delay of 30 has it run at 70, within
    // the same call.
    for (auto due = nextDue(); due && *due <= time; due = nextDue()) {
        // Must come before `runOneDue`, which checks neither a job's owner nor whether a clip
        // still plays.
        forgetTheGone();
        moveClock(*due);
        stage_.handle([this] { runOneDue(); });
    }
    moveClock(time);
    ticked_ = now_;
}

std::optional<Time> Scheduler::nextDue() const {
    std::optional<Time> earliest = nextTick();
    const auto consider = [&](Time due) { earliest = earliest ? std::min(*earliest, due) : due; };
    for (const Job& job : jobs_) {
        if (job.owner) consider(job.due);
    }
    for (const Handle<>& clip : playing_) {
        if (isPlaying(clip)) consider(nextStep(*clip));
    }
    return earliest;
}

bool Scheduler::animating() const {
    return std::ranges::any_of(playing_, isPlaying) ||
           std::ranges::any_of(jobs_, [](const Job& job) { return job.owner && job.tween; });
}

bool Scheduler::settled() const {
    const auto playsOnce = [](const Handle<>& clip) { return isPlaying(clip) && !clip->symbol().loops; };
    const auto pending = [](const Job& job) { return job.owner && job.period == Time::zero(); };
    return std::ranges::none_of(playing_, playsOnce) && std::ranges::none_of(jobs_, pending);
}

TimerId Scheduler::startTimer(Clip& owner, Time delay, Time period, Callback callback) {
    jobs_.push_back(
        {++lastId_, owner, now_ + delay, period, std::make_shared<Callback>(std::move(callback))});
    return lastId_;
}

void Scheduler::startTween(Clip& owner, Clip& target, Time duration, const Motion& motion, Callback done) {
    // Done before the new job joins the list, or the new tween would yield to itself.
    for (Job& job : jobs_) {
        if (job.tween && job.tween->target.get() == &target) yieldTo(job.tween->to, motion);
    }
    startTimer(owner, duration, Time::zero(), std::move(done));
    // Completes the job that `startTimer` has just put last. Starting from the present pose lets a
    // tween take over another without a jump.
    jobs_.back().tween = Tween{target, now_, target.pose_, motion};
}

void Scheduler::startPlaying(Clip& clip) {
    const auto isThis = [&](const Handle<>& other) { return other.get() == &clip; };
    if (std::ranges::none_of(playing_, isThis)) playing_.emplace_back(clip);
}

void Scheduler::cancel(TimerId timer) {
    std::erase_if(jobs_, [timer](const Job& job) { return job.id == timer && !job.tween; });
}

void Scheduler::dropWorkOf(const Clip& owner) {
    // Goes by who started the work: a tween on another clip is dropped, one that another clip runs
    // on this owner stays.
    std::erase_if(jobs_, [&](const Job& job) { return job.owner.get() == &owner; });
}

/// Ticks keep to one grid, however the time between them is handed over.
std::optional<Time> Scheduler::nextTick() const {
    if (!stage_.listeners_->listens(Event::tick)) return std::nullopt;
    // One unit back, so that a tick due right now still counts, while those that passed unheard
    // are not made up. With a period P, now at 2P and the last tick at P, this gives 2P; once that
    // has run, 3P.
    const Time from = std::max(ticked_, now_ - Time(1));
    return (from / tickPeriod + 1) * tickPeriod;
}

void Scheduler::moveClock(Time time) {
    now_ = std::max(now_, time);
    for (const Job& job : jobs_) {
        if (!job.tween || !job.owner || !job.tween->target) continue;
        const Tween& tween = *job.tween;
        const double passed = static_cast<double>((now_ - tween.start).count());
        const double length = static_cast<double>((job.due - tween.start).count());
        // A due tween reaches its end here, before its callback runs. A duration of zero takes
        // this branch too, so nothing divides by zero.
        apply(*tween.target, tween.from, tween.to, now_ >= job.due ? 1 : passed / length);
    }
}

/// Of things due at one instant, timers and tweens come first, in the order started; then frames; then the
/// tick.
void Scheduler::runOneDue() {
    const auto job = std::ranges::find_if(jobs_, [this](const Job& each) { return each.due <= now_; });
    if (job != jobs_.end()) {
        // Holds the callback while it runs, since it may cancel its own job or make the list
        // reallocate.
        const auto callback = job->callback;
        if (job->period == Time::zero()) {
            jobs_.erase(job);
        } else {
            // Counted from the due time, not from when it ran, so intervals do not drift.
            job->due += job->period;
        }
        if (*callback) (*callback)();
        return;
    }
    const auto clip =
        std::ranges::find_if(playing_, [this](const auto& each) { return nextStep(*each) <= now_; });
    if (clip != playing_.end()) {
        (*clip)->stepFrame();
        return;
    }
    // Set before the listeners run, or `nextTick` would give this same instant again.
    ticked_ = now_;
    stage_.listeners_->notify(Event::tick);
}

void Scheduler::forgetTheGone() {
    std::erase_if(jobs_, [](const Job& job) { return !job.owner; });
    std::erase_if(playing_, [](const Handle<>& clip) { return !isPlaying(clip); });
}

}  // namespace sevenlock
