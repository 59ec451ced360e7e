#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <ostream>

#include "playtest/player.h"

namespace sevenlock {

/// How far the two clocks move in ten seconds.
struct Pace {
    double countdown = 0;
    int score = 0;

    bool operator==(const Pace&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Pace& pace) {
        return out << "countdown -" << pace.countdown << ", score +" << pace.score;
    }
};

/// Exactly one timer of each kind.
inline constexpr Pace running{.countdown = 10, .score = 70};
inline constexpr Pace stopped{};

/// The whole app at its splash, with level 2 behind every menu slot.
class HostTest : public testing::Test {
protected:
    HostTest();
    void SetUp() override { launch(); }

    /// On a new device, as `options` and `slots` describe it now.
    void launch() { player.emplace(options); }
    /// Playtest commands, with `;` between them.
    void run(std::string_view script);
    void openMenu();
    /// As far as the level's title page.
    void openLevel(int slot = 2);
    void finishLoading();
    bool continueIsOffered();
    /// Ends the level as its finale would.
    void escape();
    Pace pace();

    FakeDevice& device() { return player->device(); }
    Stage& stage() { return player->stage(); }
    Shell& host() { return player->host(); }
    Level& level() { return player->level(); }
    bool canTap(std::string_view path) { return player->canReach(path); }
    bool shown(std::string_view dialog) { return host().child(dialog).visible(); }
    std::string countdownText() { return host().child("SampTxt").text(); }
    /// What a local service shows over the host, or null.
    Clip* overlay(std::string_view symbol);

    PlayerOptions options;
    Settings& settings = options.settings;
    std::vector<int> slots{1, 2, 3, 4, 5, 6, 7};
    std::optional<Player> player;
};

}  // namespace sevenlock
