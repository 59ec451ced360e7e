#pragma once

#include <string>

#include "bake/sound/synthesiser.h"

namespace sevenlock::bake {

/// An Ogg Vorbis file of exactly these samples' length. `comment`, as "NAME=value", stands in it as it is.
std::string oggFile(const Samples& samples, const std::string& comment);

}  // namespace sevenlock::bake
