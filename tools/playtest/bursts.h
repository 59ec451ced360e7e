#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/words.h"

namespace sevenlock {

/// Keeps the script that led to a failure in the build folder, and throws the failure with the command that
/// replays it.
[[noreturn]] void failWithReplay(const PlayError& failure, const std::string& name, std::uint32_t seed,
                                 std::string_view script);

/// Looks for dead ends: breaks into a level's walkthrough at any instant with a burst of random events, after
/// which the level must still be finished.
class Bursts {
public:
    /// Plays the walkthrough once, to learn it.
    explicit Bursts(int level);

    /// Plays one whole game, which the seed decides, and gives the number of events in its burst.
    int play(std::uint32_t seed, int mostEvents) const;

private:
    int level_;
    std::vector<Line> walkthrough_;  ///< Its trace.
};

}  // namespace sevenlock
