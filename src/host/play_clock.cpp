// The countdown and the score timer. The level holds their ids, so that its finale can stop them.

#include <algorithm>

#include "host/ads.h"

namespace sevenlock {
namespace {

constexpr int pointsPerSecond = 7;

}  // namespace

void Ads::startCountdown() {
    cancel(level_->tInt);
    level_->tInt = every(1s, [this] { timerFun(); });
}

void Ads::startScoreTimer() {
    cancel(level_->gid);
    level_->gid = every(1s, [this] { gametimer(); });
}

void Ads::startClocks() {
    startCountdown();
    startScoreTimer();
}

void Ads::stopClocks() {
    cancel(level_->tInt);
    cancel(level_->gid);
}

void Ads::initAds() {
    if (level_->gameStatus) {
        cancel(level_->tInt);
    } else {
        level_->timeCnt = Level::countdownSeconds;
        startCountdown();
    }
}

bool Ads::clocksCount() const {
    return level_->gametimeStart && gametimeStart && !timedeactive && !gameInterPause && !myVar.Hint_clicked;
}

/// Running out costs the player nothing: the countdown starts over.
void Ads::timerFun() {
    if (!level_) return;
    if (level_->currentLabel() == page::final) cancel(level_->tInt);
    if (!clocksCount() || level_->gameStatus) return;
    level_->timeCnt -= 1;
    showCountdown();
    if (level_->timeCnt <= 0) initAds();
}

void Ads::showCountdown() {
    child("SampTxt").setText(std::to_string(static_cast<int>(level_->timeCnt)));
}

void Ads::gametimer() {
    if (!level_) return;
    ListenerFun();
    if (level_->currentLabel() == page::final) cancel(level_->gid);
    if (clocksCount()) level_->score = std::min(level_->score + pointsPerSecond, Level::highestScore);
}

}  // namespace sevenlock
