/*
 * Plays across levels instead of within one. The first test follows the next-level button from
 * level 1 to 7 and back to the menu; the second opens the links of the menu, of each level and of
 * the final page, then compares what the device was asked to open with the assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/desktop/folders.h"
#include "playtest/guide.h"

namespace sevenlock {
namespace {

TEST(WholeGame, NextLevelLeadsFromTheSplashThroughAllSevenLevelsToTheMenu) {
    Player player;
    player.start(1);
    for (int level = 1; level <= 7; ++level) {
        player.finish();
        ASSERT_EQ(player.levelNumber(), level);
        ASSERT_TRUE(player.onFinalPage());
        player.run("tap NextLev \n settle");
    }
    EXPECT_EQ(player.runningLevel(), nullptr);
    for (int slot = 1; slot <= 7; ++slot) EXPECT_TRUE(player.canReach(numbered("lmc.m", slot)));
}

TEST(WholeGame, EveryLinkOpensAPageThatExists) {
    Player player;
    player.run("settle \n tap privacy \n tap more_btn \n tap rateBtn");
    for (int level = 1; level <= 7; ++level) {
        player.start(level);
        player.run("tap walk_btn \n tap vid_Btn \n settle \n tap hm_btn \n tap hmeyes_Btn");
    }
    player.start(2);
    player.finish();
    player.run("tap again_btn \n tap credit");

    const auto& opened = player.device().opened;
    // Three from the menu, one walkthrough for each of seven levels, and the credit make 11.
    EXPECT_EQ(std::set(opened.begin(), opened.end()).size(), 11U);
    for (const std::string& address : opened) {
        // An address with a colon names its own scheme, so it is no file among the assets.
        if (address.find(':') != std::string::npos) continue;
        EXPECT_TRUE(std::filesystem::exists(assetsFolder() + '/' + address)) << address;
    }
}

}  // namespace
}  // namespace sevenlock
