// From a menu slot to a running level, and back.

#include "host/host_clips.h"
#include "platform/table_entry.h"

namespace sevenlock {
namespace {

/// Next level from this slot turns the menu to its second page.
constexpr int lastSlotOfFirstPage = 5;

}  // namespace

void Shell::loadLevel(int num) {
    if (loadingSlot || !levels_.contains(num)) return;
    loadingSlot = child("lmc").child("m", num);
    state_.menuSlot = num;
    startLoadingAnimation();
}

void Shell::startLoadingAnimation() {
    child("lmc").hide();
    child("red2").gotoAndStop(LoadingHolder::loadingFrame);
}

void LoadingHolder::onFrame(int frame) {
    if (frame == loadedFrame) host().createLevel();
}

void LoadingAnimation::onFrame(int frame) {
    Shell& shell = host();
    if (frame == 1) {
        after(1s, [this] { gotoAndPlay(2); });
    } else if (frame == holdFrame) {
        if (shell.backgroundFromMenu) stop();
    } else if (frame == interstitialFrame) {
        if (!shell.offlinePause && !shell.backgroundFromMenu) shell.showPendingInterstitial();
    } else if (frame == totalFrames()) {
        enclosing<LoadingHolder>()->gotoAndStop(LoadingHolder::loadedFrame);
    }
}

void Shell::createLevel() {
    const LevelEntry* found = entryOf(*this, levels_, state_.menuSlot);
    if (found == nullptr) {
        // Back to the menu, as if the level had been left.
        loadingSlot = {};
        child("lmc").show();
        return;
    }
    const LevelEntry& entry = *found;
    std::unique_ptr<Level> level = entry.create({*this, services_.sound, services_.browser});
    level_ = *level;
    child("watch_vid").hide();
    child("red").add(entry.symbol, std::move(level)).gotoAndStop(page::title);

    // A tap meant for the loading screen must not land on Play, which erases the saved game.
    closeInputGate();
    after(100ms, [this] {
        openInputGate();
        hookLevelControls();
    });
}

void Shell::hookLevelControls() {
    if (!level_) return;
    const auto hookIfShown = [this](std::string_view name, auto handler, Event event = Event::click) {
        if (Clip* button = level_->find(name)) on(event, *button, handler);
    };
    hookIfShown("more_btn", [this] { openMoreGames(); });
    hookIfShown("mute_btn", [this] { openSoundPanel(); });
    hookIfShown("rateBtn", [this] { showRatingsPageNow(); });
    hookIfShown("hm_btn", [this] { openHomeDialog(); });
    hookIfShown("next_btns", [this] { beginNewGame(); });
    hookIfShown("walk_btn", [this] { openWalkthroughOffer(); });
    hookIfShown("NextLev", [this] { startNextLevel(); });
    // Where the level's buttons of the host lead, so that what they open is decoded ahead.
    if (Clip* home = level_->find("hm_btn")) home->leadsTo(child("HomeMc"), homeDialogFrame());
    if (Clip* walkthrough = level_->find("walk_btn"))
        walkthrough->leadsTo(child("watch_vid"), child("watch_vid").currentFrame());
    if (Clip* sound = level_->find("mute_btn")) sound->leadsTo(soundPanel(), soundPanel().currentFrame());
    if (Clip* next = level_->find("NextLev")) {
        if (const Symbol* nextLevel = levelSymbol(state_.menuSlot + 1))
            next->leadsTo(*nextLevel, page::title);
    }

    const std::string_view label = level_->currentLabel();
    if (label == page::title && level_->child("loadbtn").currentFrame() == 1) {
        hookIfShown("loadbtn", [this] { continueGame(); });
    }
    if (label == page::final)
        hookIfShown(
            "again_btn", [this] { playAgain(); }, Event::press);

    // Every page calls this as it appears, and none of them shows the countdown.
    if (!level_->roomEntered) child("SampTxt").setText("");
}

void Shell::beginNewGame() {
    state_.playBegun = true;
    level_->countdownLeft = Level::countdownSeconds;
    level_->playStarted = true;
    restartCountdown();
    startScoreTimer();
    level_->gotoAndStop(page::firstRoom);
    showCountdown();
}

void Shell::continueGame() {
    level_->playStarted = true;
    startCountdown();
    state_.playBegun = true;
    level_->loadGame();
    showCountdown();
    level_->goToSavedRoom();
    startScoreTimer();
}

void Shell::playAgain() {
    hookLevelControls();
}

void HomeDialog::onFrame(int frame) {
    // Its Yes leaves for the menu.
    wayFrom(frame, host().child("lmc"), host().child("lmc").currentFrame());
    onClick(child("hmeyes_Btn"), [this] { host().leaveLevel(); });
    onClick(child("hmeno_Btn"), [this] { host().stayInLevel(); });
}

/// What the home dialog asks: whether to save the game, keep the saved one, or leave one not begun.
std::string_view Shell::homeDialogFrame() const {
    const Clip* continueButton = level_->find("loadbtn");
    if (level_->roomEntered) return "saving";
    if (continueButton != nullptr && continueButton->currentFrame() == 1) return "keeping";
    return "unplayed";
}

void Shell::openHomeDialog() {
    Clip& dialog = child("HomeMc");
    dialog.gotoAndStop(homeDialogFrame());
    dialog.show();
    stopClocks();
}

void Shell::stayInLevel() {
    child("HomeMc").hide();
    if (level_->playStarted) startClocks();
}

void Shell::leaveLevel() {
    child("HomeMc").hide();
    endPlay();
    services_.sound.stopAll();
    level_->saveGame();
    removeLevel();
}

void Shell::startNextLevel() {
    endPlay();
    if (state_.menuSlot == lastSlotOfFirstPage) child("lmc").gotoAndStop(2);
    removeLevel();
    loadLevel(state_.menuSlot + 1);
}

void Shell::endPlay() {
    Level& level = *level_;
    level.soundPanelSliding = level.soundPanelOpen = level.musicMuted = level.effectsMuted =
        level.playStarted = false;
    soundPanel().showSettings();
    stopClocks();
    state_.playBegun = false;
    level.stop();
}

void Shell::removeLevel() {
    level_->remove();
    loadingSlot = {};
    closeOffer();
    state_.videoWatched = false;
    child("SampTxt").setText("");
    child("lmc").show();
}

}  // namespace sevenlock
