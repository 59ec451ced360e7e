/*
 * Plays saved games through `playSavedGame` for each level with a walkthrough: first those that
 * the walkthrough leaves, then the level's files in tests/found.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/saved_game.h"
#include "platform/desktop/folders.h"
#include "playtest/guide.h"

namespace sevenlock {
namespace {

class FuzzReplay : public testing::TestWithParam<int> {};

TEST_P(FuzzReplay, TheSeedsAndAllThatWasEverFoundDoNoHarm) {
    const int level = GetParam();
    for (const std::string& game : realSavedGames(level)) EXPECT_NO_THROW(playSavedGame(level, game)) << game;
    for (const auto& file : std::filesystem::directory_iterator(assetsFolder() + "/../../tests/found")) {
        // The dash ends the number, so a file of level 12 is not taken for one of level 1.
        if (!file.path().filename().string().starts_with(numbered("level", level) + '-')) continue;
        EXPECT_NO_THROW(playSavedGame(level, readFile(file.path()))) << file.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FuzzReplay, testing::ValuesIn(levelsWithWalkthroughs()),
                         [](const auto& level) { return numbered("level", level.param); });

}  // namespace
}  // namespace sevenlock
