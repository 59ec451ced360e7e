#pragma once

#include <optional>
#include <vector>

#include "platform/clip.h"

namespace sevenlock {

/// The stage's clock and all that waits on it: timers, tweens, playing timelines and the tick.
class Scheduler {
public:
    explicit Scheduler(Stage& stage) : stage_(stage) {}

    Time now() const { return now_; }
    void advanceTo(Time time);
    std::optional<Time> nextDue() const;
    bool animating() const;
    bool settled() const;

    /// A `period` of zero makes a one-shot delay.
    TimerId startTimer(Clip& owner, Time delay, Time period, Callback callback);
    void startTween(Clip& owner, Clip& target, Time duration, const Motion& motion, Callback done);
    void startPlaying(Clip& clip);
    void cancel(TimerId timer);
    void dropWorkOf(const Clip& owner);

private:
    struct Tween {
        Handle<> target;
        Time start;
        Pose from;
        Motion to;
    };
    /// A timer, or a tween with its completion.
    struct Job {
        TimerId id;
        Handle<> owner;
        Time due;
        Time period;
        std::shared_ptr<Callback> callback;  ///< Shared, so that it may cancel itself as it runs.
        std::optional<Tween> tween;
    };

    static Time nextStep(const Clip& clip) { return clip.frameEntered_ + clip.framePeriod(); }
    std::optional<Time> nextTick() const;
    void moveClock(Time time);
    void runOneDue();
    void forgetTheGone();

    Stage& stage_;
    Time now_{};
    Time ticked_{};
    TimerId lastId_ = 0;
    std::vector<Job> jobs_;
    std::vector<Handle<>> playing_;
};

}  // namespace sevenlock
