#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sevenlock {

/// Puts any bytes into a level's slot, opens the level, continues if that is offered, and taps about. The
/// bytes decide the taps too. Throws a PlayError if the game hangs, logs a defect or loses the bytes.
void playSavedGame(int level, std::string_view bytes);

/// The files that the level's walkthrough can leave in its slot.
std::vector<std::string> realSavedGames(int level);

}  // namespace sevenlock
