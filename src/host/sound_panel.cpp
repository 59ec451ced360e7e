// The sound panel. What it switches lasts for one level visit.

#include "host/host_clips.h"

namespace sevenlock {
namespace {

// The height at which the shut panel rests; the open panel stands at 0.
constexpr double parkedY = -650;

}  // namespace

SoundPanel& Shell::soundPanel() const {
    // The cast throws std::bad_cast if the clip was not created as a SoundPanel, so it relies on
    // the constructor's binding of "sound_panel".
    return dynamic_cast<SoundPanel&>(child("mute_bg"));
}

void Shell::openSoundPanel() {
    // A second tap during the opening slide is dropped. soundPanelOpen is set at once, not on
    // arrival, because resumePlay() reads it to keep the clocks stopped behind the panel.
    if (level_->soundPanelSliding) return;
    level_->soundPanelSliding = level_->soundPanelOpen = true;
    stopClocks();
    // The level's title page unmutes behind the panel's back.
    soundPanel().showSettings();
    slideSoundPanel(0, 2ms);
}

void Shell::slideSoundPanel(double y, Time duration) {
    // The gate stays closed for the whole slide, and only the arrival opens it again, so the
    // callback must run for input to return.
    closeInputGate();
    tween(soundPanel(), duration, {.x = 0, .y = y}, [this] { soundPanelArrived(); });
}

void Shell::soundPanelArrived() {
    // This serves both directions. The level may have gone during the slide, but the gate must
    // open regardless.
    if (level_) level_->soundPanelSliding = false;
    openInputGate();
}

void SoundPanel::onFrame(int /*frame*/) {
    onClick(child("cls"), [this] { close(); });
    onPress(child("rateBtn"), [this] { host().showRatingsPageNow(); });
    onClick(child("bg_snd"), [this] { toggleMusic(); });
    onClick(child("e_snd"), [this] { toggleEffects(); });
    showSettings();
}

void SoundPanel::showSettings() {
    const Level* level = host().runningLevel();
    // Frame 2 shows a muted setting and frame 1 one that is on. With no level running, both show
    // as on.
    child("bg_snd").gotoAndStop(level != nullptr && level->musicMuted ? 2 : 1);
    child("e_snd").gotoAndStop(level != nullptr && level->effectsMuted ? 2 : 1);
}

void SoundPanel::close() {
    Level* level = host().runningLevel();
    if (level == nullptr) return;
    // The clocks start even if the panel was opened before play began; clocksCount() then keeps
    // their ticks from changing the countdown or the score.
    host().startClocks();
    child("cls").gotoAndStop(2);
    level->soundPanelSliding = level->soundPanelOpen = false;
    host().slideSoundPanel(parkedY, 20ms);
}

void SoundPanel::toggleMusic() {
    Level* level = host().runningLevel();
    if (level == nullptr) return;
    level->musicMuted = !level->musicMuted;
    if (level->musicMuted) {
        // This silences effects that are sounding as well as the music. Muting effects, by
        // contrast, only flips a flag and stops nothing.
        host().services_.sound.stopAll();
    } else {
        level->restartMusic();
    }
    showSettings();
}

void SoundPanel::toggleEffects() {
    if (Level* level = host().runningLevel()) level->effectsMuted = !level->effectsMuted;
    showSettings();
}

}  // namespace sevenlock
