// The entry clip's creation and its four pages.

#include "host/host_clips.h"

namespace sevenlock {

Ads::Ads(const Services& services, const AdServices& adServices, HostSettings settings,
         const LevelTable& levels)
    : services_(services), adServices_(adServices), settings_(std::move(settings)), nArr(levels) {
    classes_.bind<Splash>("splash");
    classes_.bind<PrivacyLink>("privacy_link");
    classes_.bind<LevelMenu>("menu");
    classes_.bind<LoadingHolder>("loading_holder");
    classes_.bind<LoadingAnimation>("loading");
    classes_.bind<HomeDialog>("home_dialog");
    classes_.bind<NetworkPopup>("network_popup");
    classes_.bind<PageNotice>("page_notice");
    classes_.bind<WalkthroughOffer>("walkthrough_offer");
    classes_.bind<SoundPanel>("sound_panel");

    openDisplayAds();
    openRatingPrompt();
    openVideoAds();
}

void Ads::onFrame(int frame) {
    switch (frame) {
        case splashPage:
            child("popUp").hide();
            child("pageNotice").hide();
            requestVideoAd();
            break;
        case titlePage:
            preloadInterstitialAd();
            onPress(child("play_btn"), [this] { playNow1(); });
            hookPageLinks();
            break;
        case instructionsPage:
            onPress(child("next_btns"), [this] { nxtpage1(); });
            hookPageLinks();
            break;
        default: showMenuPage();
    }
}

void Ads::hookPageLinks() {
    onClick(child("more_btn"), [this] { morebtn_fun(); });
    onClick(child("rateBtn"), [this] { showRatingsPageNow(); });
}

void Ads::showMenuPage() {
    child("watch_vid").hide();
    child("HomeMc").hide();
    showSmartBanner();
    isConnectionOn();
}

void Ads::startFun(int first, int last) {
    for (int num = first; num <= last; ++num) {
        onClick(child("lmc").child("m", num), [this, num] { m_load(num); });
    }
}

void Ads::playNow1() {
    gotoAndStop(instructionsPage);
}

void Ads::nxtpage1() {
    gametimeStart = true;
    gotoAndStop(menuPage);
}

void Ads::morebtn_fun() {
    services_.browser.open(settings_.developerPage);
}

void Splash::onFrame(int frame) {
    if (frame == 1) gotoAndPlay(2);
    if (frame == totalFrames()) host().gotoAndStop(Ads::titlePage);
}

void PrivacyLink::onFrame(int /*frame*/) {
    onPress(*this, [this] { host().services_.browser.open(host().settings_.privacyPage); });
}

void LevelMenu::onFrame(int frame) {
    if (frame == 1) host().startFun(1, Ads::slotCount);
}

}  // namespace sevenlock
