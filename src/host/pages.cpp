// The entry clip's creation and its four pages.

#include "host/host_clips.h"
#include "platform/stage.h"

namespace sevenlock {

// The members are built before the body runs, so the ad set-up at its end can already read
// settings_ and adServices_. openVideoAds() hands the ad service a callback that holds this, so
// the shell has to stay at one address for as long as notices may come.
Shell::Shell(const Services& services, const AdServices& adServices, HostSettings settings,
             const LevelTable& levels)
    : services_(services), adServices_(adServices), settings_(std::move(settings)), levels_(levels) {
    classes_.bind<Splash>("splash");
    classes_.bind<PrivacyLink>("privacy_link");
    classes_.bind<LevelMenu>("menu");
    classes_.bind<LoadingHolder>("loading_holder");
    classes_.bind<LoadingAnimation>("loading");
    classes_.bind<HomeDialog>("home_dialog");
    classes_.bind<NetworkPopup>("network_popup");
    classes_.bind<PageNotice>("page_notice");
    classes_.bind<SaveNotice>("save_notice");
    classes_.bind<WalkthroughOffer>("walkthrough_offer");
    classes_.bind<SoundPanel>("sound_panel");

    openDisplayAds();
    openRatingPrompt();
    openVideoAds();
}

void Shell::onFrame(int frame) {
    declareWays();
    switch (frame) {
        // The video ad is requested here, on the first page, so that it can load while the player
        // passes the start-up pages. A loaded ad is needed only once the walkthrough offer is
        // answered.
        case splashPage:
            child("popUp").hide();
            child("pageNotice").hide();
            child("saveNote").hide();
            requestVideoAd();
            break;
        case titlePage:
            preloadInterstitialAd();
            onPress(child("play_btn"), [this] { playFromTitlePage(); });
            hookPageLinks();
            break;
        case instructionsPage:
            onPress(child("next_btns"), [this] { showMenuAfterInstructions(); });
            hookPageLinks();
            break;
        default: showMenuPage();
    }
}

/// From each start-up page to the next, and from a slot of the menu to its level's title page.
void Shell::declareWays() {
    wayFrom(splashPage, *this, titlePage);
    wayFrom(titlePage, *this, instructionsPage);
    wayFrom(instructionsPage, *this, menuPage);
}

void Shell::hookPageLinks() {
    onClick(child("more_btn"), [this] { openMoreGames(); });
    onClick(child("rateBtn"), [this] { showRatingsPageNow(); });
}

void Shell::showMenuPage() {
    child("watch_vid").hide();
    child("HomeMc").hide();
    // The network test comes last because it may begin the offline pause, which it does only on
    // this page. networkFound starts out false and an empty list of interfaces leaves it
    // unchanged, so if no earlier test found a network, such a device enters the menu paused.
    showSmartBanner();
    isConnectionOn();
}

void Shell::hookMenuSlots(int first, int last) {
    for (int num = first; num <= last; ++num) {
        Clip& slot = child("lmc").child("m", num);
        // num is captured by value, so slot 3 still loads level 3 after the loop has ended. A slot
        // without an entry in the table is hooked too, but loadLevel() ignores its number, and
        // levelSymbol() gives it no art to lead to.
        onClick(slot, [this, num] { loadLevel(num); });
        if (const Symbol* level = levelSymbol(num)) slot.leadsTo(*level, page::title);
    }
}

const Symbol* Shell::levelSymbol(int num) const {
    const auto entry = levels_.find(num);
    // The number may lie past the last slot: a level in slot 7 asks for 8 to prepare its next
    // level. Without an entry for it the answer is null, which callers must test.
    return entry == levels_.end() ? nullptr : stage().art().find(entry->second.symbol);
}

void Shell::playFromTitlePage() {
    gotoAndStop(instructionsPage);
}

void Shell::showMenuAfterInstructions() {
    // Set before the move, since the menu page runs the network test, and endOfflinePause() brings
    // the banner back only when pagesPassed is true. The clocks of a level count nothing without
    // it either.
    pagesPassed = true;
    gotoAndStop(menuPage);
}

void Shell::openMoreGames() {
    services_.browser.open(settings_.developerPage);
}

void Splash::onFrame(int frame) {
    if (frame == 1) gotoAndPlay(2);
    if (frame == totalFrames()) host().gotoAndStop(Shell::titlePage);
}

void PrivacyLink::onFrame(int /*frame*/) {
    onPress(*this, [this] { host().services_.browser.open(host().settings_.privacyPage); });
}

void LevelMenu::onFrame(int frame) {
    // The slots of both menu pages are hooked at once on frame 1. Turning to frame 2 after the
    // level in slot 5 hooks nothing more.
    if (frame == 1) host().hookMenuSlots(1, Shell::slotCount);
}

}  // namespace sevenlock
