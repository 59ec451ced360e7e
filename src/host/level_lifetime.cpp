// From a menu slot to a running level, and back.

#include "host/host_clips.h"
#include "platform/table_entry.h"

namespace sevenlock {
namespace {

/// Next level from this slot turns the menu to its second page.
constexpr int lastSlotOfFirstPage = 5;

}  // namespace

void Ads::m_load(int num) {
    if (tmc || !nArr.contains(num)) return;
    tmc = child("lmc").child("m", num);
    myVar.ntmc = num;
    SourceMovie();
}

void Ads::SourceMovie() {
    child("lmc").hide();
    child("red2").gotoAndStop(LoadingHolder::loadingFrame);
}

void LoadingHolder::onFrame(int frame) {
    if (frame == loadedFrame) host().LoadCompleteFun();
}

void LoadingAnimation::onFrame(int frame) {
    Ads& ads = host();
    if (frame == 1) {
        after(1s, [this] { gotoAndPlay(2); });
    } else if (frame == holdFrame) {
        if (ads.timedeactive) stop();
    } else if (frame == interstitialFrame) {
        if (!ads.gameInterPause && !ads.timedeactive) ads.showPendingInterstitial();
    } else if (frame == totalFrames()) {
        enclosing<LoadingHolder>()->gotoAndStop(LoadingHolder::loadedFrame);
    }
}

void Ads::LoadCompleteFun() {
    const LevelEntry* found = entryOf(*this, nArr, myVar.ntmc);
    if (found == nullptr) {
        // Back to the menu, as if the level had been left.
        tmc = {};
        child("lmc").show();
        return;
    }
    const LevelEntry& entry = *found;
    std::unique_ptr<Level> level = entry.create({*this, services_.sound, services_.browser});
    level_ = *level;
    child("watch_vid").hide();
    child("red").add(entry.symbol, std::move(level)).gotoAndStop(page::title);

    // A tap meant for the loading screen must not land on Play, which erases the saved game.
    DisabledFunc();
    after(100ms, [this] {
        EnabledFunc();
        ListenerFun();
    });
}

void Ads::ListenerFun() {
    if (!level_) return;
    const auto hookIfShown = [this](std::string_view name, auto handler, Event event = Event::click) {
        if (Clip* button = level_->find(name)) on(event, *button, handler);
    };
    hookIfShown("more_btn", [this] { morebtn_fun(); });
    hookIfShown("mute_btn", [this] { muteFun(); });
    hookIfShown("rateBtn", [this] { showRatingsPageNow(); });
    hookIfShown("hm_btn", [this] { nc_Fun(); });
    hookIfShown("next_btns", [this] { nxtpage(); });
    hookIfShown("walk_btn", [this] { walk_fun(); });
    hookIfShown("NextLev", [this] { NextLev_fun(); });

    const std::string_view label = level_->currentLabel();
    if (label == page::title && level_->child("loadbtn").currentFrame() == 1) {
        hookIfShown("loadbtn", [this] { loadbtn_fun(); });
    }
    if (label == page::final)
        hookIfShown(
            "again_btn", [this] { playNow(); }, Event::press);

    // Every page calls this as it appears, and none of them shows the countdown.
    if (!level_->once) child("SampTxt").setText("");
}

void Ads::nxtpage() {
    myVar.monopen = true;
    level_->timeCnt = Level::countdownSeconds;
    level_->gametimeStart = true;
    initAds();
    startScoreTimer();
    level_->gotoAndStop(page::firstRoom);
    showCountdown();
}

void Ads::loadbtn_fun() {
    level_->gametimeStart = true;
    startCountdown();
    myVar.monopen = true;
    level_->loadFun();
    showCountdown();
    level_->GoFun();
    startScoreTimer();
}

void Ads::playNow() {
    ListenerFun();
}

void HomeDialog::onFrame(int /*frame*/) {
    onClick(child("hmeyes_Btn"), [this] { host().hmeyes_Fun(); });
    onClick(child("hmeno_Btn"), [this] { host().hmeno_Fun(); });
}

void Ads::nc_Fun() {
    Clip& dialog = child("HomeMc");
    const Clip* continueButton = level_->find("loadbtn");
    if (level_->once) {
        dialog.gotoAndStop("saving");
    } else if (continueButton != nullptr && continueButton->currentFrame() == 1) {
        dialog.gotoAndStop("keeping");
    } else {
        dialog.gotoAndStop("unplayed");
    }
    dialog.show();
    stopClocks();
}

void Ads::hmeno_Fun() {
    child("HomeMc").hide();
    if (level_->gametimeStart) startClocks();
}

void Ads::hmeyes_Fun() {
    child("HomeMc").hide();
    endPlay();
    services_.sound.stopAll();
    level_->saveFun();
    removeLevel();
}

void Ads::NextLev_fun() {
    endPlay();
    if (myVar.ntmc == lastSlotOfFirstPage) child("lmc").gotoAndStop(2);
    removeLevel();
    m_load(myVar.ntmc + 1);
}

void Ads::endPlay() {
    Level& level = *level_;
    level.mutStart = level.gametimePause = level.bg_mut = level.ef_mut = level.gametimeStart = false;
    soundPanel().showSettings();
    stopClocks();
    myVar.monopen = false;
    level.stop();
}

void Ads::removeLevel() {
    level_->remove();
    tmc = {};
    closeOffer();
    myVar.screenDismiss = false;
    child("SampTxt").setText("");
    child("lmc").show();
}

}  // namespace sevenlock
