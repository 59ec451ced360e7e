// What interrupts play from outside: the background, keys, and the loss of the network.

#include <algorithm>

#include "host/host_clips.h"

namespace sevenlock {

void Shell::deliver(DeviceEvent event) {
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
        case DeviceEvent::quitting:
            // Unlike a trip to the background, this happens on every device, and nothing comes after it.
            if (level_) level_->saveGame();
            break;
    }
}

void Shell::handleDeactivate() {
    if (level_) {
        services_.sound.stopAll();
        if (level_->playStarted) {
            level_->wentToBackground = true;
            stopClocks();
        }
        level_->saveGame();
    }
    if (onMenuPage()) backgroundFromMenu = true;
    releaseLoadingAnimation();
}

void Shell::onResume() {
    if (level_) {
        if (level_->wentToBackground && level_->playStarted && !state_.offlineUnresumed) resumePlay();
        if (networkFound && playHasBegun()) state_.offlineUnresumed = false;
        level_->wentToBackground = false;
    }
    backgroundFromMenu = false;
    releaseLoadingAnimation();
}

/// Starts music and clocks again, as far as the player has not stopped them.
void Shell::resumePlay() {
    if (state_.offerOpen) return;
    if (!level_->musicMuted) level_->restartMusic();
    if (!level_->soundPanelOpen) startClocks();
}

void Shell::releaseLoadingAnimation() {
    Clip* animation = onMenuPage() ? child("red2").find("load_mc") : nullptr;
    if (animation != nullptr && animation->currentFrame() >= LoadingAnimation::holdFrame - 1)
        animation->play();
}

void Shell::handleKeys() {
    if (level_) level_->saveGame();
}

void Shell::isConnectionOn() {
    // A device that lists nothing has told us nothing new.
    if (const auto interfaces = services_.network.interfaces(); interfaces && !interfaces->empty()) {
        networkFound = std::ranges::any_of(*interfaces, &NetworkInterface::active);
    }
    if (networkFound) {
        endOfflinePause();
    } else if (onMenuPage()) {
        beginOfflinePause();
    }
}

void Shell::beginOfflinePause() {
    state_.offlineUnresumed = offlinePause = true;
    after(10ms, [this] {
        if (!offlinePause) return;
        child("popUp").show();
        services_.sound.stopAll();
        if (level_) stopClocks();
    });
}

void Shell::endOfflinePause() {
    child("popUp").hide();
    if (offlinePause && pagesPassed) showSmartBanner();
    offlinePause = false;
    if (!state_.offlineUnresumed || !playHasBegun()) return;
    state_.offlineUnresumed = false;
    if (level_ && !level_->levelFinished && !level_->wentToBackground &&
        level_->currentLabel() != page::final) {
        resumePlay();
    }
}

void NetworkPopup::onFrame(int /*frame*/) {
    onClick(child("okBtn"), [this] { host().services_.system.quit(); });
}

}  // namespace sevenlock
