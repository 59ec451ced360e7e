// Tapping through the host's pages, dialogs and ads.

#include <array>

#include "playtest/guide.h"
#include "playtest/player.h"
#include "playtest/reach.h"
#include "playtest/scoped_value.h"

namespace sevenlock {
namespace {

/// Far more taps than the longest way from the splash to a room takes.
constexpr int mostTaps = 30;

/// Something that lies over the game, and the button that leaves the game as it was. Without one, any tap
/// does. The video is not among them, since it ends by itself.
struct Overlay {
    std::string_view symbol;
    std::string_view button;
};

constexpr std::array overlays{
    Overlay{"rating", "later"},          Overlay{"interstitial", ""},
    Overlay{"sound_panel", "cls"},       Overlay{"walkthrough_offer", "vidNo_Btn"},
    Overlay{"home_dialog", "hmeno_Btn"},
};

}  // namespace

void Player::start(int level) {
    open(level, Game::fresh);
}

void Player::resume(int level) {
    open(level, Game::saved);
}

void Player::open(int level, Game game) {
    if (const Level* running = runningLevel();
        running != nullptr && (level != levelNumber_ || running->currentLabel() != page::title)) {
        throw PlayError(numbered("level ", levelNumber_) + " is running; go home first");
    }
    if (!app_->levels().contains(level)) throw PlayError(numbered("there is no level ", level));
    note(numbered(game == Game::fresh ? "start " : "continue ", level));
    const ScopedValue untraced(tracing_, false);
    tapIntoRoom(level, game);
}

void Player::returnToPlay() {
    if (ended_) kill();
    if (inBackground_) foreground();
    if (!device().online) setNetwork(true);
    if (pointerDown_) release(stage().pointer());
    tapIntoRoom(levelNumber_, Game::either);
}

void Player::finish() {
    returnToPlay();
    Guide(*this, levelNumber_).playOn();
}

void Player::walkUpTo(std::string_view step) {
    returnToPlay();
    Guide(*this, levelNumber_).playUpTo(step);
}

void Player::tapIntoRoom(int level, Game game) {
    for (int taps = 0; taps < mostTaps; ++taps) {
        settle();
        if (dismissOverlay()) continue;
        const Level* running = runningLevel();
        if (running != nullptr && running->currentFrame() >= running->resolve(page::firstRoom)) return;
        tap(wayOn(level, game));
    }
    throw PlayError(numbered("tapping does not lead into level ", level));
}

bool Player::dismissOverlay() {
    std::optional<Point> point;
    stage().root().forEach([&](Clip& clip) {
        for (const auto& [symbol, button] : overlays) {
            if (point || clip.symbol().name != symbol) continue;
            point = button.empty() ? reach(clip) : reach(clip, button);
        }
    });
    if (point) tap(*point);
    return point.has_value();
}

/// Where to tap to leave the page that is shown.
Point Player::wayOn(int level, Game game) const {
    const Level* running = runningLevel();
    if (running != nullptr && running->currentLabel() == page::title && game != Game::fresh) {
        if (running->child("loadbtn").currentFrame() == 1) return pointOn("loadbtn");
        if (game == Game::saved) {
            const auto& failures = options_.device.failures;
            throw NoSavedGame(numbered("there is no saved game of level ", level) +
                              (failures.empty() ? "" : ": " + failures.back()));
        }
    }
    for (const char* button : {"play_btn", "next_btns"}) {
        if (const auto point = reach(stage().root(), button)) return *point;
    }
    if (level == 0 && game == Game::either) throw PlayError("no level has been started");
    return pointOn(numbered("lmc.m", level));
}

}  // namespace sevenlock
