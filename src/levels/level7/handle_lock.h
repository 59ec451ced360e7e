#pragma once

#include "levels/patterns/content.h"

namespace sevenlock::level7 {

/// A wheel `d1` with two handles: `m1` turns it anticlockwise, `m2` clockwise. It counts presses, not pulls,
/// and compares them with its answer at every release. Only a new showing clears a wrong entry.
class HandleLock {
public:
    HandleLock(std::string answer, Flag clue, Flag solved, Action onSolve)
        : answer_(std::move(answer)), clue_(clue), solved_(solved), onSolve_(std::move(onSolve)) {}

    bool done(const Level& level) const { return level.isSet(solved_); }
    void arm(Content& view);

private:
    void grasp(int handle);
    void pull();
    void letGo();
    void swingBack(Time duration);
    void showBusy(bool busy);
    void showTally(int handle);
    Clip& wheel() const { return view_->child("d1"); }
    /// How far the wheel has turned in the direction of the handle that is held.
    double turned() const { return wheel().rotation() * direction(); }
    double direction() const { return handle_ == 1 ? -1 : 1; }

    std::string answer_;
    Flag clue_;
    Flag solved_;
    Action onSolve_;
    Content* view_ = nullptr;
    std::string entry_;
    int handle_ = 0;
};

}  // namespace sevenlock::level7
