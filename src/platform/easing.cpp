/*
 * Turns the elapsed share of a motion into the share of the way covered, with both ends pinned
 * first so that each curve sees only times between 0 and 1.
 */
#include "platform/easing.h"

#include <cmath>
#include <numbers>

namespace sevenlock {
namespace {

/// A fall and three ever smaller hops.
double bounce(double time) {
    // The pieces meet at 1. At time 0.5 the offset from the second middle is 1.375 - 1.5 = -0.125,
    // which gives 0.015625 + 1 - 0.25 = 0.765625.
    const auto hop = [time](double middle, double height) {
        const double offset = 2.75 * time - middle;
        return offset * offset + 1 - height;
    };
    if (time < 1 / 2.75) return hop(0, 1);
    if (time < 2 / 2.75) return hop(1.5, 0.25);
    if (time < 2.5 / 2.75) return hop(2.25, 0.0625);
    return hop(2.625, 0.015625);
}

}  // namespace

double ease(Easing easing, double time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    const double left = 1 - time;
    constexpr double overshoot = 1.70158;
    switch (easing) {
        case Easing::linear: return time;
        case Easing::in: return time * time;
        case Easing::out: return 1 - left * left;
        case Easing::inOut: return time * time * (3 - 2 * time);
        case Easing::sineIn: return 1 - std::cos(time * std::numbers::pi / 2);
        case Easing::strongOut: return 1 - std::pow(left, 5);
        // Passes 1 once `left` is below about 0.63, peaks near 1.1 and settles back.
        case Easing::backOut: return 1 + left * left * (overshoot - (overshoot + 1) * left);
        case Easing::bounce: return bounce(time);
        // The jump to 1 comes from the check above, once the time is up.
        case Easing::hold: return 0;
    }
    return time;
}

}  // namespace sevenlock
