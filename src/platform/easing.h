#pragma once

#include <cstdint>

namespace sevenlock {

enum class Easing : std::uint8_t { linear, in, out, inOut, sineIn, strongOut, backOut, bounce, hold };

/// How far a motion has come when `time` (0 to 1) of it has passed.
double ease(Easing easing, double time);

}  // namespace sevenlock
