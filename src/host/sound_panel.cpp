// The sound panel. What it switches lasts for one level visit.

#include "host/host_clips.h"

namespace sevenlock {
namespace {

constexpr double parkedY = -650;

}  // namespace

SoundPanel& Ads::soundPanel() const {
    return dynamic_cast<SoundPanel&>(child("mute_bg"));
}

void Ads::muteFun() {
    if (level_->mutStart) return;
    level_->mutStart = level_->gametimePause = true;
    stopClocks();
    // The level's title page unmutes behind the panel's back.
    soundPanel().showSettings();
    slideSoundPanel(0, 2ms);
}

void Ads::slideSoundPanel(double y, Time duration) {
    DisabledFunc();
    tween(soundPanel(), duration, {.x = 0, .y = y}, [this] { mutTween(); });
}

void Ads::mutTween() {
    if (level_) level_->mutStart = false;
    EnabledFunc();
}

void SoundPanel::onFrame(int /*frame*/) {
    onClick(child("cls"), [this] { close(); });
    onPress(child("rateBtn"), [this] { host().showRatingsPageNow(); });
    onClick(child("bg_snd"), [this] { toggleMusic(); });
    onClick(child("e_snd"), [this] { toggleEffects(); });
    showSettings();
}

void SoundPanel::showSettings() {
    const Level* level = host().currentSWF();
    child("bg_snd").gotoAndStop(level != nullptr && level->bg_mut ? 2 : 1);
    child("e_snd").gotoAndStop(level != nullptr && level->ef_mut ? 2 : 1);
}

void SoundPanel::close() {
    Level* level = host().currentSWF();
    if (level == nullptr) return;
    host().startClocks();
    child("cls").gotoAndStop(2);
    level->mutStart = level->gametimePause = false;
    host().slideSoundPanel(parkedY, 20ms);
}

void SoundPanel::toggleMusic() {
    Level* level = host().currentSWF();
    if (level == nullptr) return;
    level->bg_mut = !level->bg_mut;
    if (level->bg_mut) {
        host().services_.sound.stopAll();
    } else {
        level->BgonFun();
    }
    showSettings();
}

void SoundPanel::toggleEffects() {
    if (Level* level = host().currentSWF()) level->ef_mut = !level->ef_mut;
    showSettings();
}

}  // namespace sevenlock
