#pragma once

#include <string>
#include <vector>

namespace sevenlock {

/// The identifiers and addresses that differ from one publisher to the next.
struct HostSettings {
    std::string bannerUnit;        ///< The banner's ad unit.
    std::string interstitialUnit;  ///< The interstitial's ad unit.
    std::string videoAppId;        ///< The app, as the video-ad service knows it.
    std::string videoZone;         ///< The zone that video ads are requested for.
    std::string storeAppId;
    std::vector<std::string> walkthroughPages;  ///< The addresses of the walkthroughs, from level 1 on.
    std::string developerPage;
    std::string privacyPage;
};

}  // namespace sevenlock
