#pragma once

#include <string>

#include "host/host_settings.h"

namespace sevenlock {

struct Settings {
    std::string architecture;  ///< What the desktop claims to be.
    bool adsSupported = true;  ///< Whether the ad and rating services work.
    std::string ratingPage;
    std::string soundCreditsPage;
    HostSettings host;
};

/// As cmake/settings.cmake had them when the game was built.
Settings buildSettings();

}  // namespace sevenlock
