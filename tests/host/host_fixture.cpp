/*
 * Builds the app for the host tests and drives it with playtest commands. The constructor only
 * prepares the options; launch() makes the player from them, so a test that changes settings or
 * slots has to launch again. The openers build on each other: openLevel() goes through openMenu(),
 * taps a slot and leaves the interstitial to finishLoading().
 */
#include "host/host_fixture.h"

namespace sevenlock {

HostTest::HostTest() {
    settings = {
        .ratingPage = "rate",
        .host = {.bannerUnit = "banner",
                 .interstitialUnit = "interstitial",
                 .videoZone = "zone",
                 .walkthroughPages = {"walk1", "walk2", "walk3", "walk4", "walk5", "walk6", "walk7"},
                 .developerPage = "more",
                 .privacyPage = "privacy"},
    };
    // Reads slots through this when it is called, so slots can be shortened before a launch.
    options.substitutes.levels = [this](Storage& storage, const Settings& given) {
        const LevelEntry entry = levelTable(storage, given).at(2);
        LevelTable table;
        for (const int slot : slots) table[slot] = entry;
        return table;
    };
}

void HostTest::run(std::string_view script) {
    for (const std::string_view command : split(script, ";")) player->run(command);
}

void HostTest::openMenu() {
    if (host().currentFrame() == Shell::menuPage) return;
    run("settle");
    // At some launches the rating prompt covers the splash and would block play_btn.
    if (overlay("rating") != nullptr) run("tap later");
    run("tap play_btn; tap next_btns");
}

void HostTest::openLevel(int slot) {
    openMenu();
    player->tap(numbered("lmc.m", slot));
    finishLoading();
}

void HostTest::finishLoading() {
    run("settle");
    if (overlay("interstitial") != nullptr) run("tap 400 240; settle");
}

/// A greyed Continue must be dead as well as grey.
bool HostTest::continueIsOffered() {
    openLevel();
    const Clip& button = level().child("loadbtn");
    const bool live = button.currentFrame() == 1;
    EXPECT_EQ(button.listens(Event::click), live);
    return live;
}

void HostTest::escape() {
    level().endRun();
    stage().handle([this] { level().gotoAndStop(page::final); });
}

Pace HostTest::pace() {
    // Lets ten seconds pass, so a second call measures the next ten. A countdown going from 480 to
    // 470 gives 10.
    const double countdown = level().countdownLeft;
    const int score = level().score;
    player->wait(10s);
    return {countdown - level().countdownLeft, level().score - score};
}

Clip* HostTest::overlay(std::string_view symbol) {
    Clip* found = nullptr;
    stage().root().forEach([&](Clip& clip) {
        // Only direct children of the root count, and the last match wins.
        if (clip.parent() == &stage().root() && clip.symbol().name == symbol) found = &clip;
    });
    return found;
}

}  // namespace sevenlock
