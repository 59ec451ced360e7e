#pragma once

#include <random>
#include <vector>

#include "playtest/player.h"

namespace sevenlock {

/// Does at random what a player or a device can do to one level, mostly where something listens.
class Monkey {
public:
    Monkey(Player& player, int level, std::uint32_t seed) : player_(player), level_(level), random_(seed) {}

    /// One tap, stroke, key or device event, and the pause after it.
    void act();
    /// Lets no time pass, or a little, or enough for an animation.
    void pause();
    /// From 0 to `bound` - 1, the same with every standard library.
    int below(std::size_t bound) { return static_cast<int>(random_() % bound); }

private:
    Point anywhere();
    Point target();
    void stroke();
    void interrupt();
    void restart();

    Player& player_;
    int level_;
    std::mt19937 random_;
};

}  // namespace sevenlock
