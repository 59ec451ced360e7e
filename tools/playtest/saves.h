#pragma once

#include <string>
#include <vector>

#include "playtest/fake_device.h"

namespace sevenlock {

/// What a device holds when the app is killed at one instant of a game.
struct SavePoint {
    MemoryStorage memory;
    std::string script;  ///< From the app's start up to and including the `kill`.
};

/// Plays a level's walkthrough and collects each different saved game, clocks aside, that it could leave
/// behind: those that going to the background would write, and those that the level writes by itself.
std::vector<SavePoint> savePointsOf(int level);

}  // namespace sevenlock
