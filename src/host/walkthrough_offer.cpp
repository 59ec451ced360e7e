// The walkthrough, offered for the price of one video ad in each level visit.

#include <utility>

#include "host/host_clips.h"

namespace sevenlock {

void Ads::openVideoAds() {
    if (!adServices_.video.supported()) return services_.log.debug("video ads are not supported");
    adServices_.video.configure({.consentApplies = true, .consent = "0"}, settings_.android_app_id,
                                settings_.android_video_zone,
                                [this](const VideoAds::Notice& notice) { handleInterstitialEvent(notice); });
}

void Ads::requestVideoAd() {
    RequestFilled = false;
    if (adServices_.video.supported()) adServices_.video.request(settings_.android_video_zone);
}

void Ads::handleInterstitialEvent(const VideoAds::Notice& notice) {
    using enum VideoAds::Notice::Kind;
    services_.log.debug(numbered("video ad notice ", static_cast<int>(notice.kind)));
    if (notice.ad && notice.ad->zone == settings_.android_video_zone) interstitialVideoAd = notice.ad;

    if (notice.kind == filled && interstitialVideoAd) RequestFilled = true;
    if (notice.kind == notFilled || notice.kind == closed) requestVideoAd();
    if (notice.kind == closed && myVar.Hint_clicked && !myVar.screenDismiss) {
        myVar.screenDismiss = true;
        openWalkthrough();
    }
}

void Ads::walk_fun() {
    child("watch_vid").show();
    myVar.Hint_clicked = true;
    stopClocks();
    services_.sound.stopAll();
}

void WalkthroughOffer::onFrame(int /*frame*/) {
    onClick(child("vid_Btn"), [this] { answer(host().myVar.yes_Clicked); });
    onClick(child("vidNo_Btn"), [this] { answer(host().myVar.no_Clicked); });
}

void WalkthroughOffer::answer(bool& clicked) {
    if (!std::exchange(clicked, true)) host().playVideo();
}

void Ads::playVideo() {
    if (std::exchange(myVar.yes_Clicked, false)) {
        if (myVar.screenDismiss || !RequestFilled) {
            openWalkthrough();
        } else if (!gameInterPause) {
            adServices_.video.show(*interstitialVideoAd);
        }
    }
    if (myVar.no_Clicked) {
        closeOffer();
        if (hasWifi) startClocks();
        if (!level_->bg_mut) level_->BgonFun();
    }
}

void Ads::closeOffer() {
    myVar.Hint_clicked = myVar.yes_Clicked = myVar.no_Clicked = false;
    child("watch_vid").hide();
}

/// Music and clocks stay stopped: the return from the browser starts them.
void Ads::openWalkthrough() {
    closeOffer();
    const auto index = static_cast<std::size_t>(slot() - 1);
    if (index < settings_.my_VIDEO_ID.size()) services_.browser.open(settings_.my_VIDEO_ID[index]);
}

}  // namespace sevenlock
