// The saved games in tests/saves were made by an earlier build, half way through each walkthrough. Whatever
// the code of the day does, the fixed names and ranges must go on reading them as they were written.

#include <gtest/gtest.h>

#include "playtest/guide.h"

namespace sevenlock {
namespace {

using Keys = std::vector<std::string>;

class CheckedInSave : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        slot = Player().slotOf(level);
        text = readFile(std::string(SAVES_FOLDER) + "/" + slot + ".json");
        saved = decodeSlot(text).value_or(SlotData{});
        ASSERT_FALSE(saved.empty()) << slot << ".json holds no saved game";
    }

    const int level = GetParam();
    std::string slot;
    std::string text;
    SlotData saved;
};

TEST_P(CheckedInSave, HoldsEveryFieldWithinItsRange) {
    Player player;
    player.start(level);
    EXPECT_EQ(player.level().misfits(saved), Keys{});
}

TEST_P(CheckedInSave, ContinuesWithEveryFieldAsSavedAndCanBeFinished) {
    PlayerOptions options;
    options.memory.files[slot] = text;
    Player player(std::move(options));
    player.resume(level);

    const SlotData loaded = player.level().snapshot();
    for (const auto& [key, value] : saved) {
        const auto found = loaded.find(key);
        ASSERT_NE(found, loaded.end()) << "the level no longer saves " << key;
        EXPECT_EQ(describe(found->second), describe(value)) << key;
    }
    EXPECT_EQ(player.level().currentFrame(), *saved.at("lastFrame").as<double>()) << "in the room saved";

    player.finish();
    EXPECT_TRUE(player.onFinalPage());
}

INSTANTIATE_TEST_SUITE_P(Levels, CheckedInSave, testing::ValuesIn(levelsWithWalkthroughs()),
                         [](const auto& level) { return numbered("level", level.param); });

}  // namespace
}  // namespace sevenlock
