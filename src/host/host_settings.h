#pragma once

#include <string>
#include <vector>

namespace sevenlock {

/// The identifiers and addresses that differ from one publisher to the next.
struct HostSettings {
    std::string bta;                 ///< The banner's ad unit.
    std::string ita;                 ///< The interstitial's ad unit.
    std::string android_app_id;      ///< The app, as the video-ad service knows it.
    std::string android_video_zone;  ///< The zone that video ads are requested for.
    std::string storeAppId;
    std::vector<std::string> my_VIDEO_ID;  ///< The addresses of the walkthroughs, from level 1 on.
    std::string developerPage;
    std::string privacyPage;
};

}  // namespace sevenlock
