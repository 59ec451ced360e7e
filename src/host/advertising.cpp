// The banner, the interstitial and the rating prompt. The player never sees one of them fail.

#include "host/shell.h"

namespace sevenlock {

void Shell::openDisplayAds() {
    if (!adServices_.display.supported()) return services_.log.debug("display ads are not supported");
    adServices_.display.initialise(settings_.bannerUnit, [this](const DisplayAds::Notice& notice) {
        using enum DisplayAds::Notice::Kind;
        services_.log.debug(numbered("display ad notice ", static_cast<int>(notice.kind)));
        // A failure may lead to another try, and a dismissal loads the next interstitial. Other
        // kinds of notice are only logged.
        if (notice.kind == failed) onFailedReceiveAd(notice);
        if (notice.kind == dismissed) onScreenDismissed();
    });
}

void Shell::showSmartBanner() {
    if (adServices_.display.supported()) adServices_.display.showBanner();
}

void Shell::destroyAd() {
    if (adServices_.display.supported()) adServices_.display.removeBanner();
}

void Shell::preloadInterstitialAd() {
    try {
        // A refusal is caught and logged here, so the notice handlers that call this need not deal
        // with it.
        adServices_.display.loadInterstitial(settings_.interstitialUnit);
    } catch (const DisplayAds::Refusal& refusal) {
        services_.log.debug(std::string("interstitial refused: ") + refusal.what());
    }
}

void Shell::showPendingInterstitial() {
    if (!adServices_.display.supported()) return;
    // Shows only what is loaded already. Otherwise the occasion passes without an ad, and nothing
    // is loaded or waited for here.
    if (adServices_.display.interstitialReady()) {
        adServices_.display.showInterstitial();
    } else {
        services_.log.debug("the interstitial is not yet preloaded");
    }
}

void Shell::onFailedReceiveAd(const DisplayAds::Notice& failure) {
    services_.log.debug("no ad: " + failure.reason);
    // A failed interstitial is asked for again at once. Any other format is treated as the banner,
    // which is renewed only once play has begun; before that its failure is just logged.
    if (failure.format == DisplayAds::Format::interstitial) {
        preloadInterstitialAd();
    } else if (playHasBegun()) {
        destroyAd();
        // The old banner is removed first, and the new one follows 50 ms later through
        // `showSmartBanner`, which checks for support itself.
        after(50ms, [this] { showSmartBanner(); });
    }
}

void Shell::onScreenDismissed() {
    // Loading starts as soon as an ad is dismissed, so that a later `showPendingInterstitial` can
    // find one ready.
    preloadInterstitialAd();
}

void Shell::openRatingPrompt() {
    if (!adServices_.rating.supported()) return services_.log.debug("the rating prompt is not supported");
    adServices_.rating.create(
        {
            .storeAppId = settings_.storeAppId,
            .title = "Rate This App",
            .message = "If you like this app, please rate it!",
            .rateLabel = "Rate Now",
            .laterLabel = "Ask Me Later",
            .neverLabel = "Don't ask again",
            .graceLaunches = 0,
            .launchesPerPrompt = 3,
            .mostPrompts = 0,
        },
        [this](RatingPrompt::Notice notice) {
            // The player's answer is only logged; nothing else here depends on it.
            services_.log.debug(numbered("rating notice ", static_cast<int>(notice)));
        });
}

void Shell::showRatingsPageNow() {
    if (adServices_.rating.supported()) adServices_.rating.openStorePage();
}

}  // namespace sevenlock
