#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/level.h"

namespace sevenlock {

class Content;

/// What content does at some moment. Write a function, a lambda, or several in braces to be done in turn.
class Action {
public:
    /// Does nothing.
    Action() = default;
    template <std::invocable<Content&> Function>
    requires(!std::same_as<Function, Action>) Action(Function function) : function_(std::move(function)) {}
    Action(std::initializer_list<Action> all);

    void operator()(Content& content) const {
        if (function_) function_(content);
    }

private:
    std::function<void(Content&)> function_;
};

/// An action on entering a frame, such as one in the middle of a reveal. The clip does not rest there.
struct Cue {
    Action action;

    void arm(Content& content) const { action(content); }
};

/// A rule on the frame where the clip rests for it. A rule is any copyable type with
///
///     void arm(Content&);              // the frame is shown: hook the player's input
///     bool done(const Level&) const;   // optional: the record says that this step is behind us
///
/// Every clip has its own copy, so a rule may keep what is lost when its close-up closes, such as an entry.
class Step {
public:
    template <class Rule>
    Step(Frame frame, Rule rule)
        : frame_(std::move(frame)),
          rests_(!std::same_as<Rule, Cue>),
          rule_(std::make_unique<Holder<Rule>>(std::move(rule))) {}
    Step(const Step& other) : frame_(other.frame_), rests_(other.rests_), rule_(other.rule_->copy()) {}
    Step& operator=(const Step&) = delete;

private:
    friend class Content;

    struct AnyRule {
        virtual ~AnyRule() = default;
        virtual std::unique_ptr<AnyRule> copy() const = 0;
        virtual void arm(Content& content) = 0;
        virtual bool done(const Level& level) const = 0;
    };
    template <class Rule>
    struct Holder final : AnyRule {
        explicit Holder(Rule held) : rule(std::move(held)) {}
        std::unique_ptr<AnyRule> copy() const override { return std::make_unique<Holder>(rule); }
        void arm(Content& content) override { rule.arm(content); }
        bool done([[maybe_unused]] const Level& level) const override {
            if constexpr (requires { rule.done(level); }) return rule.done(level);
            return false;
        }
        Rule rule;
    };

    Frame frame_;
    bool rests_;
    std::unique_ptr<AnyRule> rule_;
};

/// A clip whose timeline is a chain of steps: a cover, then a lock, then the reward.
///
/// It rests on frame 1, on its last frame, and on the frame of every step but a Cue. The frames between two
/// rests are a reveal: played, they close the input gate on their first frame and open it on their last.
/// Frame 1 restores it: it jumps to the rest that follows the last step that is done. A step therefore sets
/// its flag before its reveal, and a game saved at any moment shows the state after that step.
class Content : public LevelClip {
public:
    using Config = std::vector<Step>;

    explicit Content(Config steps = {}) : steps_(std::move(steps)) {}

    /// The step on the frame shown is done: goes on to the next rest, through the reveal if there is one.
    void advance();
    /// The same after a pause, which ends with the clip.
    void advanceAfter(Time pause);
    /// The same with the input gate closed during the pause.
    void advanceAfterGated(Time pause);
    /// Goes to the next rest without the reveal.
    void skipAhead() { gotoAndStop(restAfter(currentFrame())); }

    /// Where a clip of these steps would come inside `where` now: the rest that its done steps leave.
    static int arrivalFrame(const Config& steps, const Symbol& symbol, const Clip& where);

protected:
    void onFrame(int frame) override;

private:
    int frameOf(const Step& step) const { return resolve(step.frame_); }
    int restAfter(int frame) const;
    int restoredFrame() const;
    template <class FrameOf>
    static int restAfter(const Config& steps, int total, int frame, const FrameOf& frameOf);
    template <class FrameOf>
    static int restoredFrame(const Config& steps, const Level& level, int total, const FrameOf& frameOf);
    void runReveal(int frame);
    void armSteps(int frame, bool resting);

    std::vector<Step> steps_;
    bool revealing_ = false;
};

/// An animation without state: another clip plays it from frame 2, with the input gate closed.
using PlainAnimation = Content;

/// The content of one frame of the examine panel.
using InspectView = Content;

}  // namespace sevenlock
