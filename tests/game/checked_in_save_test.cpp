// The saved games in tests/saves were made by an earlier build, half way through each walkthrough. Whatever
// the code of the day does, the fixed names and ranges must go on reading them as they were written.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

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

// What a saved game means, read off the screen rather than off the keys: a rename that swapped two fields'
// keys would still give back every key as written, but not this. Each save was made in a room with nothing
// open.
struct Probe {
    std::string_view room;
    int level;
    int newestHeld;  ///< Shown in the strip's first slot.
    int notHeld;     ///< Not in the strip at all.
    int countdown;   ///< On the host's clock once play resumes.
};

// clang-format off
const Probe probes[] = {
    {"f1", 1, 1, 2, 427},
    {"f1", 2, 7, 1, 452},
    {"f1", 3, 24, 1, 431},
    {"main", 4, 17, 2, 432},
    {"f3", 5, 4, 1, 422},
    {"f3", 6, 8, 1, 384},
    {"f7", 7, 15, 1, 432},
};
// clang-format on

TEST(CheckedInSaveMeans, ItsRoomItsNewestItemAndItsClock) {
    for (const Probe& probe : probes) {
        SCOPED_TRACE(numbered("level", probe.level));
        PlayerOptions options;
        const std::string slot = Player().slotOf(probe.level);
        options.memory.files[slot] = readFile(std::string(SAVES_FOLDER) + "/" + slot + ".json");
        Player player(std::move(options));
        player.resume(probe.level);
        Guide guide(player, probe.level);

        EXPECT_EQ(player.level().currentLabel(), probe.room);
        EXPECT_TRUE(guide.holds(numbered("?md", probe.newestHeld)));
        EXPECT_FALSE(guide.holds(numbered("?md", probe.notHeld)));
        EXPECT_EQ(player.clip("SampTxt").text(), std::to_string(probe.countdown));
    }
}

TEST_P(CheckedInSave, AtTheTopOfTheScoreGoesOnAndIsOfferedAgain) {
    saved["score"] = Level::highestScore - 1;
    PlayerOptions options;
    options.memory.files[slot] = encodeSlot(saved);
    Player player(std::move(options));
    player.resume(level);
    player.run("wait 3000\nbackground\nkill");
    EXPECT_EQ(*player.memory().read(slot).at("score").as<double>(), Level::highestScore);
    player.resume(level);
}

INSTANTIATE_TEST_SUITE_P(Levels, CheckedInSave, testing::ValuesIn(levelsWithWalkthroughs()),
                         [](const auto& level) { return numbered("level", level.param); });

/// A checked-in save, changed as no play could have changed it.
struct Damage {
    int level;
    std::string what;
    std::function<void(SlotData&)> change;
};

// clang-format off
const std::vector<Damage> damages{
    {2, "a key missing", [](SlotData& game) { game.erase("open1"); }},
    {2, "a key missing that starts empty", [](SlotData& game) { game.erase("gid"); }},
    {2, "an unknown key", [](SlotData& game) { game["open99"] = true; }},
    {2, "a list beyond its hotspots", [](SlotData& game) { game["MArr1"] = List{"", 1, 9}; }},
    {1, "more gems held than found", [](SlotData& game) { game["IconCount1"] = 1; }},
    {1, "a ball held, but not in the strip", [](SlotData& game) { game["array"] = List{1, 11, 4, 13}; }},
    {3, "more spanners held than found", [](SlotData& game) { game["span3_taken"] = false; }},
    {3, "a spanner used that was never found",
     [](SlotData& game) { game["span1_taken"] = false; game["span1_hitted"] = true; game["spanCount"] = 2; }},
    {3, "spanners held and none in the strip", [](SlotData& game) { game["array"] = List{24, 17, 23}; }},
    {3, "a rocket in the strip and none held", [](SlotData& game) { game["array"] = List{24, 17, 23, 4, 14}; }},
    {7, "a bullet beyond those found", [](SlotData& game) { game["bullet2_taken"] = false; }},
    {1, "a bag in the strip that was never taken", [](SlotData& game) { game["bag_taken"] = false; }},
    {1, "the knife taken, and neither in the strip nor used", [](SlotData& game) { game["array"] = List{1, 11, 3, 13}; }},
    {2, "a crank in the strip that was never taken",
     [](SlotData& game) { game["array"] = List{23, 7, 19, 11, 8, 15, 18, 10}; }},
    {7, "the knob taken back from the box and not in the strip", [](SlotData& game) { game["box_hitted"] = false; }},
};
// clang-format on

/// The checked-in game of a level, changed so, in the slot of a fresh player's storage.
std::string changedCheckedInGame(const Damage& change, PlayerOptions& options) {
    const std::string slot = Player().slotOf(change.level);
    SlotData game = decodeSlot(readFile(std::string(SAVES_FOLDER) + "/" + slot + ".json")).value();
    change.change(game);
    return options.memory.files[slot] = encodeSlot(game);
}

TEST(DamagedSave, IsSetAsideAndContinueIsGreyed) {
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        PlayerOptions options;
        const std::string game = changedCheckedInGame(damage, options);
        Player player(std::move(options));
        EXPECT_THROW(player.resume(damage.level), NoSavedGame);
        EXPECT_EQ(player.memory().filesSetAside[player.slotOf(damage.level)], game);
    }
}

// The same kind of changes, to games that play does reach: the checks refuse no more than they must.
// clang-format off
const std::vector<Damage> reachable{
    {1, "the knife after only one of its two cuts", [](SlotData& game) { game["knife_hitted2"] = true; }},
    {1, "the pack of cards kept, its lock solved before it was taken", [](SlotData& game) { game["num_7158_used"] = true; }},
    {7, "the knob back from the box, in the strip, with its second use ahead",
     [](SlotData& game) { game["box_hitted"] = false; game["array"] = List{1, 15, 21, 8, 20}; }},
};
// clang-format on

TEST(ChangedSave, ThatPlayCouldHaveWrittenIsContinuedAndCanBeFinished) {
    for (const Damage& change : reachable) {
        SCOPED_TRACE(change.what);
        PlayerOptions options;
        changedCheckedInGame(change, options);
        Player player(std::move(options));
        player.resume(change.level);
        player.finish();
        EXPECT_TRUE(player.onFinalPage());
    }
}

TEST(DamagedSave, AStripThatItsFlagsDenyIsWrittenAllTheSameAndReported) {
    Player player;
    player.start(2);
    Level& level = player.level();
    level.heldItems.insert(level.heldItems.begin(), 23);
    level.saveGame();
    EXPECT_THAT(std::exchange(player.device().defects, {}),
                testing::ElementsAre(testing::HasSubstr("item 23 in the strip")));
    EXPECT_EQ(describe(player.memory().read(player.slotOf(2)).at("array")), "[23]");

    // A take that the level does not list is told at once, before any save.
    level.take(player.clip("pannals"), 22);
    EXPECT_THAT(
        std::exchange(player.device().defects, {}),
        testing::Contains(testing::HasSubstr("item 22 was taken without a flag that its level lists")));
}

TEST(DamagedSave, NamingAKeyTwiceIsSetAside) {
    PlayerOptions options;
    const std::string text = readFile(std::string(SAVES_FOLDER) + "/tolquin.json");
    const std::string twice = text.substr(0, text.rfind('}')) + R"(,"score":7})";
    ASSERT_TRUE(decodeSlot(text));
    EXPECT_FALSE(decodeSlot(twice));
    EXPECT_FALSE(decodeSlot(R"({"score": 7, "score": 7})"));
    EXPECT_TRUE(decodeSlot(R"({"score": 7, "scores": 7})"));
}

}  // namespace
}  // namespace sevenlock
