#pragma once

// Finding clips, and the places where a finger would hit them.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/clip.h"

namespace sevenlock {

/// The clips in `scope` whose instance path ends with these whole names, parents first.
std::vector<Clip*> clipsAt(Clip& scope, std::string_view path);

/// A point of the stage, in whole units, at which a press reaches the clip or one inside it.
std::optional<Point> reach(const Clip& clip, int finestGrid = 16);
/// The same for the first clip at `path` that has one.
std::optional<Point> reach(Clip& scope, std::string_view path);

Point rounded(Point point);

}  // namespace sevenlock
