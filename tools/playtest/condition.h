#pragma once

#include <string_view>

namespace sevenlock {

class Player;

/// Tests a walkthrough's condition, such as "open8|array~5 !?dc.mc", on the game as it stands. An empty one
/// holds. A field that the level lacks is an error.
bool conditionHolds(const Player& player, std::string_view condition);

}  // namespace sevenlock
