// What interrupts play from outside: the background, keys, and the loss of the network.

#include <algorithm>

#include "host/host_clips.h"

namespace sevenlock {

void Ads::deliver(DeviceEvent event) {
    // Only a phone sends an app away without warning.
    const bool phone = services_.system.architecture() == "ARM";
    switch (event) {
        case DeviceEvent::invoked:
            if (adServices_.rating.supported()) adServices_.rating.countLaunch();
            break;
        case DeviceEvent::activated: onResume(); break;
        case DeviceEvent::deactivated:
            if (phone) handleDeactivate();
            break;
        case DeviceEvent::keyDown:
            if (phone) handleKeys();
            break;
        case DeviceEvent::networkChanged: isConnectionOn(); break;
        case DeviceEvent::pageNotOpened: child("pageNotice").show(); break;
        case DeviceEvent::quitting:
            // Unlike a trip to the background, this happens on every device, and nothing comes after it.
            if (level_) level_->saveFun();
            break;
    }
}

void Ads::handleDeactivate() {
    if (level_) {
        services_.sound.stopAll();
        if (level_->gametimeStart) {
            level_->timedeactive = true;
            stopClocks();
        }
        level_->saveFun();
    }
    if (onMenuPage()) timedeactive = true;
    releaseLoadingAnimation();
}

void Ads::onResume() {
    if (level_) {
        if (level_->timedeactive && level_->gametimeStart && !myVar.monVal) resumePlay();
        if (hasWifi && playHasBegun()) myVar.monVal = false;
        level_->timedeactive = false;
    }
    timedeactive = false;
    releaseLoadingAnimation();
}

/// Starts music and clocks again, as far as the player has not stopped them.
void Ads::resumePlay() {
    if (myVar.Hint_clicked) return;
    if (!level_->bg_mut) level_->BgonFun();
    if (!level_->gametimePause) startClocks();
}

void Ads::releaseLoadingAnimation() {
    Clip* animation = onMenuPage() ? child("red2").find("load_mc") : nullptr;
    if (animation != nullptr && animation->currentFrame() >= LoadingAnimation::holdFrame - 1)
        animation->play();
}

void Ads::handleKeys() {
    if (level_) level_->saveFun();
}

void Ads::isConnectionOn() {
    // A device that lists nothing has told us nothing new.
    if (const auto interfaces = services_.network.interfaces(); interfaces && !interfaces->empty()) {
        hasWifi = std::ranges::any_of(*interfaces, &NetworkInterface::active);
    }
    if (hasWifi) {
        endOfflinePause();
    } else if (onMenuPage()) {
        beginOfflinePause();
    }
}

void Ads::beginOfflinePause() {
    myVar.monVal = gameInterPause = true;
    after(10ms, [this] {
        if (!gameInterPause) return;
        child("popUp").show();
        services_.sound.stopAll();
        if (level_) stopClocks();
    });
}

void Ads::endOfflinePause() {
    child("popUp").hide();
    if (gameInterPause && gametimeStart) showSmartBanner();
    gameInterPause = false;
    if (!myVar.monVal || !playHasBegun()) return;
    myVar.monVal = false;
    if (level_ && !level_->gameStatus && !level_->timedeactive && level_->currentLabel() != page::final) {
        resumePlay();
    }
}

/// Play goes on as it would have on the return from the browser, had it opened.
void Ads::closePageNotice() {
    child("pageNotice").hide();
    if (level_ && level_->gametimeStart && !level_->timedeactive && !gameInterPause && !level_->gameStatus &&
        level_->currentLabel() != page::final) {
        resumePlay();
    }
}

void PageNotice::onFrame(int /*frame*/) {
    onClick(child("closeBtn"), [this] { host().closePageNotice(); });
}

void NetworkPopup::onFrame(int /*frame*/) {
    onClick(child("okBtn"), [this] { host().services_.system.quit(); });
}

}  // namespace sevenlock
