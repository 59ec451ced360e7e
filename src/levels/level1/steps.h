#pragma once

// The steps that only this level has.

#include "levels/level1/state.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/socket_set.h"

namespace sevenlock::level1 {

/// A dial lock in this level's manner: it clicks, and opens without a pause.
DialLock ticking(DialLock lock);
/// Dials that turn clockwise at a tap and read their angle.
DialKind turningBy(double degrees);

/// Sockets `b1`… under the area `w1` for the pieces of a stack.
SocketSet socketsOfStack(int item, std::initializer_list<Flag> filled, Flag allFilled);

/// Once the knife has cut the bag's cord, the bag's picture in the strip shows it without the cord. A picture
/// made afterwards finds the cord cut by itself; this mends the one that is already there.
void showBagCordCut(Level& level);

/// One of the knife's two cuts. The knife is out of sight until `showKnife`, and gone after the second cut.
UseTarget knifeCut(Flag cut);
void showKnife(Content& content);

/// Pipes `p1`… that make a quarter turn at a tap, one at a time, and must all be upright.
struct PipeLock {
    std::vector<double> startAngles;
    DialLock lock;  ///< Its gate and its flag.

    bool done(const Level& level) const { return lock.done(level); }
    void arm(Content& content);

    void turnPipe(Content& content, Clip& pipe);  ///< A pipe was tapped.
};

/// A word typed into the field `txt1`, in either case, and confirmed with `fg`, which lights up for it.
struct PasswordLock {
    std::string answer;
    Condition needs;
    Flag typed;
    Flag solved;
    Action onSolve;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content) const;

    void check(Content& content) const;
};

}  // namespace sevenlock::level1
