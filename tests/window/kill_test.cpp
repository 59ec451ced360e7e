// A save is written into a temporary file, synced and renamed over the last one, so a game killed at any
// moment leaves a whole save behind, and perhaps a temporary file that the next start must clear away.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <random>

#include "platform/desktop/system_network.h"
#include "support/real_game.h"

namespace sevenlock {
namespace {

struct Leftovers {
    int files = 0;
    int empty = 0;
};

Leftovers temporaryFilesIn(const std::string& folder) {
    Leftovers found;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".tmp") continue;
        ++found.files;
        if (file.file_size() == 0) ++found.empty;
    }
    return found;
}

/// How many times the game is killed: a few for every run of the tests, more when asked for.
int killsAsked() {
    const char* asked = std::getenv("SEVENLOCK_KILLS");
    return asked != nullptr ? std::max(1, std::atoi(asked)) : 20;
}

// The game is driven by the headless player on the saves' real folder, which saves as the game does, through
// the same storage. It goes to the background again and again, and each time writes a save of its own.
TEST(KillTest, KillsAtRandomMomentsLeaveNoTemporaryFileAfterTheNextStart) {
    const auto interfaces = SystemNetwork().interfaces().value_or(std::vector<NetworkInterface>{});
    if (std::ranges::none_of(interfaces, &NetworkInterface::active)) {
        GTEST_SKIP() << "the game does not go past its menu on a machine without a network";
    }
    RealGame game;
    const std::string saves = game.savesFolder();
    std::filesystem::create_directories(saves);
    const ScratchFolder scripts;
    std::string saving;
    for (int round = 0; round < 400; ++round) saving += "wait 1000\nbackground\nforeground\n";
    scripts.write("first", "start 2\nwait 1000\nbackground\n");
    scripts.write("again", "continue 2\n" + saving);
    ASSERT_EQ(Process({PLAYTEST_PROGRAM, "--saves", saves, scripts / "first"}).wait(), 0);

    const int kills = killsAsked();
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> moment(0, 600);
    int failedToContinue = 0;
    for (int kill = 0; kill < kills; ++kill) {
        Process player({PLAYTEST_PROGRAM, "--saves", saves, scripts / "again"});
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        player.signal(SIGKILL);
        // A kill before the player has even read the save leaves it as it was; one that Continue refused
        // would end the player at once with a failure.
        if (player.wait() == 1) ++failedToContinue;
    }
    const Leftovers before = temporaryFilesIn(saves);

    // Every start of the player counted as one towards the rating prompt, which the twin would not show.
    std::filesystem::remove(saves + "/rating.json");
    game.launch();
    game.goToMenu();
    const Leftovers after = temporaryFilesIn(saves);
    game.screen.askWindowsToClose();
    ASSERT_EQ(game.process->wait(), 0);
    std::cout << kills << " kills left " << before.files << " temporary files (" << before.empty
              << " empty); after the next start, " << after.files << '\n';

    EXPECT_EQ(after.files, 0);
    EXPECT_EQ(failedToContinue, 0) << "a kill left a save that Continue refuses";
    Player later({.savesFolder = saves});
    EXPECT_NO_THROW(later.run("continue 2"));
}

}  // namespace
}  // namespace sevenlock
