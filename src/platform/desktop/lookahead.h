#pragma once

#include <vector>

#include "platform/clip.h"

namespace sevenlock {

/// The pictures that the clips under `root` may show after `drawing`, likeliest first: what each timeline
/// holds one change away, then two, and so on. That finds a room's neighbours and its close-ups without
/// knowing what a room is. A picture may be named more than once.
std::vector<const Picture*> likelyPictures(Clip& root, const Drawing& drawing);

}  // namespace sevenlock
