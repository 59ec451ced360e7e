#pragma once

#include <string>

namespace sevenlock {

/// Where the saves live: `$XDG_DATA_HOME/sevenlock`, by default under `~/.local/share`. It may not exist yet.
std::string dataFolder();

/// The baked art and sound: `../share/sevenlock` from the running program, whatever the working folder.
std::string assetsFolder();

}  // namespace sevenlock
