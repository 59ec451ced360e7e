// The walkthrough, offered for the price of one video ad in each level visit.

#include <utility>

#include "host/host_clips.h"

namespace sevenlock {

void Shell::openVideoAds() {
    if (!adServices_.video.supported()) return services_.log.debug("video ads are not supported");
    adServices_.video.configure({.consentApplies = true, .consent = "0"}, settings_.videoAppId,
                                settings_.videoZone,
                                [this](const VideoAds::Notice& notice) { handleInterstitialEvent(notice); });
}

void Shell::requestVideoAd() {
    // Cleared before the request, so that until a filled notice arrives the offer treats the ad as
    // absent and opens the walkthrough without one.
    videoAdLoaded = false;
    if (adServices_.video.supported()) adServices_.video.request(settings_.videoZone);
}

void Shell::handleInterstitialEvent(const VideoAds::Notice& notice) {
    using enum VideoAds::Notice::Kind;
    services_.log.debug(numbered("video ad notice ", static_cast<int>(notice.kind)));
    // A notice without an ad, or for another zone, leaves the ad remembered earlier in place.
    if (notice.ad && notice.ad->zone == settings_.videoZone) interstitialVideoAd = notice.ad;

    if (notice.kind == filled && interstitialVideoAd) videoAdLoaded = true;
    if (notice.kind == notFilled || notice.kind == closed) requestVideoAd();
    // A closed ad pays for the walkthrough only while the offer is open. videoWatched then lets
    // later offers skip the ad, until removeLevel() clears it at the end of the visit.
    if (notice.kind == closed && state_.offerOpen && !state_.videoWatched) {
        state_.videoWatched = true;
        openWalkthrough();
    }
}

void Shell::openWalkthroughOffer() {
    child("watch_vid").show();
    state_.offerOpen = true;
    stopClocks();
    services_.sound.stopAll();
}

void WalkthroughOffer::onFrame(int /*frame*/) {
    onClick(child("vid_Btn"), [this] { answer(host().state_.offerAccepted); });
    onClick(child("vidNo_Btn"), [this] { answer(host().state_.offerDeclined); });
}

void WalkthroughOffer::answer(bool& clicked) {
    // clicked refers to a field of the shell's own state, which answerWalkthroughOffer() reads
    // next. exchange() returns the old value, so an answer still waiting to be handled is not
    // handled twice.
    if (!std::exchange(clicked, true)) host().answerWalkthroughOffer();
}

void Shell::answerWalkthroughOffer() {
    // The Yes is cleared as it is read, so it can be tapped again if nothing opens. That happens
    // when an ad is loaded but the offline pause is in force: the offer simply stays up. With no
    // ad loaded, the walkthrough opens free of charge.
    if (std::exchange(state_.offerAccepted, false)) {
        if (state_.videoWatched || !videoAdLoaded) {
            openWalkthrough();
        } else if (!offlinePause) {
            adServices_.video.show(*interstitialVideoAd);
        }
    }
    if (state_.offerDeclined) {
        // The offer closes first because the clocks count nothing while offerOpen is set. Without
        // a network they are not started here.
        closeOffer();
        if (networkFound) startClocks();
        if (!level_->musicMuted) level_->restartMusic();
    }
}

void Shell::closeOffer() {
    state_.offerOpen = state_.offerAccepted = state_.offerDeclined = false;
    child("watch_vid").hide();
}

/// Music and clocks stay stopped: the return from the browser starts them.
void Shell::openWalkthrough() {
    // Closing must come before the browser opens: resumePlay() returns early while offerOpen is
    // set, so play would stay stopped on the way back.
    closeOffer();
    // Slots count from 1 and pages from 0, so slot 3 opens page 2. With no level, slot() is 0 and
    // the cast turns -1 into a huge index, which the bounds test rejects.
    const auto index = static_cast<std::size_t>(slot() - 1);
    if (index < settings_.walkthroughPages.size()) services_.browser.open(settings_.walkthroughPages[index]);
}

}  // namespace sevenlock
