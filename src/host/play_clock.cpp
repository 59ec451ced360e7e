// The countdown and the score timer. The level holds their ids, so that its finale can stop them.

#include "host/shell.h"

namespace sevenlock {
namespace {

constexpr int pointsPerSecond = 7;

}  // namespace

void Shell::startCountdown() {
    cancel(level_->countdownTimer);
    level_->countdownTimer = every(1s, [this] { tickCountdown(); });
}

void Shell::startScoreTimer() {
    cancel(level_->scoreTimer);
    level_->scoreTimer = every(1s, [this] { tickScore(); });
}

void Shell::startClocks() {
    startCountdown();
    startScoreTimer();
}

void Shell::stopClocks() {
    cancel(level_->countdownTimer);
    cancel(level_->scoreTimer);
}

void Shell::restartCountdown() {
    if (level_->levelFinished) {
        cancel(level_->countdownTimer);
    } else {
        level_->countdownLeft = Level::countdownSeconds;
        startCountdown();
    }
}

bool Shell::clocksCount() const {
    return level_->playStarted && pagesPassed && !backgroundFromMenu && !offlinePause && !state_.offerOpen;
}

/// Running out costs the player nothing: the countdown starts over.
void Shell::tickCountdown() {
    if (!level_) return;
    if (level_->currentLabel() == page::final) cancel(level_->countdownTimer);
    if (!clocksCount() || level_->levelFinished) return;
    level_->countdownLeft -= 1;
    showCountdown();
    if (level_->countdownLeft <= 0) restartCountdown();
}

void Shell::showCountdown() {
    child("SampTxt").setText(std::to_string(static_cast<int>(level_->countdownLeft)));
}

void Shell::tickScore() {
    if (!level_) return;
    hookLevelControls();
    if (level_->currentLabel() == page::final) cancel(level_->scoreTimer);
    if (clocksCount()) level_->score += pointsPerSecond;
}

}  // namespace sevenlock
