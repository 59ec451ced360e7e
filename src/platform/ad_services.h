#pragma once

// The services of a free app. Each answers through its listener, and never inside the call that asked.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sevenlock {

/// The banner and the interstitial.
class DisplayAds {
public:
    enum class Format : std::uint8_t { banner, interstitial };
    struct Notice {
        enum class Kind : std::uint8_t { failed, received, presented, dismissed, leavingApp };
        Kind kind;
        Format format;
        std::string reason;  ///< Of a failure.
    };
    using Listener = std::function<void(const Notice&)>;
    struct Refusal : std::runtime_error {
        using runtime_error::runtime_error;
    };

    virtual ~DisplayAds() = default;
    virtual bool supported() const = 0;
    virtual void initialise(std::string_view bannerUnit, Listener listener) = 0;
    /// Centred at the bottom, in the size that suits the screen, until it is removed.
    virtual void showBanner() = 0;
    virtual void removeBanner() = 0;
    /// Loads one without showing it. Throws a Refusal if the service will not try.
    virtual void loadInterstitial(std::string_view unit) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
};

class VideoAds {
public:
    struct Options {
        bool consentApplies = false;
        std::string consent;
    };
    struct Ad {
        std::string zone;
    };
    struct Notice {
        enum class Kind : std::uint8_t {
            clicked,
            closed,
            expiring,
            purchase,
            leftApp,
            opened,
            filled,
            notFilled
        };
        Kind kind;
        std::optional<Ad> ad;
        std::optional<std::string> zone;
    };
    using Listener = std::function<void(const Notice&)>;

    virtual ~VideoAds() = default;
    virtual bool supported() const = 0;
    virtual void configure(const Options& options, std::string_view appId, std::string_view zone,
                           Listener listener) = 0;
    /// Answered by `filled` or `notFilled`.
    virtual void request(std::string_view zone) = 0;
    /// `closed` follows when the player leaves it.
    virtual void show(const Ad& ad) = 0;
};

/// Asks the player for a rating, by itself, when its conditions are met.
class RatingPrompt {
public:
    struct Config {
        std::string storeAppId;
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string laterLabel;
        std::string neverLabel;
        int graceLaunches = 0;      ///< The first launches, which do not count.
        int launchesPerPrompt = 1;  ///< It asks on every so many launches.
        int mostPrompts = 0;        ///< 0 for no limit.
    };
    enum class Notice : std::uint8_t { rate, later, never, networkUnavailable, displayed };
    using Listener = std::function<void(Notice)>;

    virtual ~RatingPrompt() = default;
    virtual bool supported() const = 0;
    virtual void create(Config config, Listener listener) = 0;
    virtual void countLaunch() = 0;
    virtual void openStorePage() = 0;
};

struct AdServices {
    DisplayAds& display;
    VideoAds& video;
    RatingPrompt& rating;
};

}  // namespace sevenlock
