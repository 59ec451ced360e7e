#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock {

/// What a tap does to a dial, and what the dial then reads.
struct DialKind {
    /// By default a dial goes to its next frame and sticks on its last.
    std::function<void(Clip& dial)> step = &Clip::nextFrame;
    std::function<int(const Clip& dial, int taps)> read = [](const Clip& dial, int) {
        return dial.currentFrame();
    };
};

/// A row of dials `d1`, `d2`, … that are compared with the answer after every tap.
struct DialLock {
    std::vector<int> answer;
    Condition needs;     ///< As a rule, that the clue has been seen.
    bool waits = false;  ///< Until `needs` holds the dials do not even move.
    Flag solved;
    Action onSolve;
    Time pause = 200ms;           ///< Between the solve and the reveal.
    std::string sound = "click";  ///< Empty for none.
    std::string stem = "d";
    DialKind kind;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content);

    void tapDial(Content& content, std::size_t dial);  ///< A dial was tapped.
    void checkDials(Content& content);                 ///< Compares the dials with the answer.

    std::vector<int> taps;  ///< Of each dial, in this showing.
};

}  // namespace sevenlock
