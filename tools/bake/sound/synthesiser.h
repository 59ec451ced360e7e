#pragma once

#include <vector>

#include "bake/sound/score.h"

namespace sevenlock::bake {

inline constexpr int sampleRate = 22050;

/// Raise this when the same score comes to sound different, so that every sound is rendered again.
inline constexpr int synthesiserVersion = 1;

/// One channel, between -1 and 1.
using Samples = std::vector<double>;

Samples synthesise(const Score& score);

}  // namespace sevenlock::bake
