// No dead end: what every level with a walkthrough must withstand.

#include <gtest/gtest.h>

#include "playtest/bursts.h"
#include "playtest/guide.h"
#include "playtest/saves.h"

namespace sevenlock {
namespace {

constexpr std::uint32_t burstCount = 400;
constexpr int longestBurst = 60;
/// A few failures show the pattern; hundreds bury it.
constexpr int mostReports = 5;

class Sweep : public testing::TestWithParam<int> {
protected:
    /// Runs one case of a sweep. The sanitizers' slower build takes only some of them.
    void attempt(const Callback& game) {
        // The count goes up for skipped cases too, so a stride of 3 would run cases 0, 3, 6 and so
        // on. Once five failures are reported, the remaining cases are skipped.
        if (cases_++ % SWEEP_STRIDE != 0 || reports_ == mostReports) return;
        try {
            game();
        } catch (const PlayError& failure) {
            ++reports_;
            ADD_FAILURE() << failure.what();
        }
    }

    const int level = GetParam();

private:
    // GoogleTest builds a new fixture for each test, so both counts start at zero for each level
    // and each sweep.
    int cases_ = 0;
    int reports_ = 0;
};

// Finishing must also remove the level's save. The replay gets only the trace, and must end at the
// same time with the same total and the same effects.
TEST_P(Sweep, TheWalkthroughReachesTheFinalPageAndItsTraceGivesTheSameGame) {
    Player player;
    player.start(level);
    player.finish();
    ASSERT_EQ(describe(player.value("label")), "finalpages");
    EXPECT_FALSE(player.memory().files.contains(player.slotOf(level)));

    Player replay;
    replay.run(player.trace());
    ASSERT_TRUE(replay.onFinalPage());
    EXPECT_EQ(replay.stage().now(), player.stage().now());
    EXPECT_EQ(replay.clip("total_txt").text(), player.clip("total_txt").text());
    EXPECT_EQ(replay.device().effects, player.device().effects);
}

TEST_P(Sweep, EverySavedGameOfTheWalkthroughCanBeFinished) {
    const auto points = savePointsOf(level);
    // Guards against a sweep that passes because it found hardly any saves to try.
    ASSERT_GE(points.size(), walkthroughOf(level).steps.size() - 1);
    const std::string ending = numbered("continue ", level) + "\nfinish\n";
    for (int number = 0; const SavePoint& point : points) {
        // Counted outside the attempt, so a reported number still names the same save when a
        // stride skips others.
        ++number;
        attempt([&] {
            const PlayerOptions options{.memory = point.memory};
            try {
                Player(options).run(ending);
            } catch (const PlayError& failure) {
                const std::string name = numbered("level", level) + numbered("-save", number);
                // The script handed over starts with the one that led to this save, so the failure
                // can be followed from the beginning.
                failWithReplay(failure, name, options.seed, point.script + ending);
            }
        });
    }
}

TEST_P(Sweep, ItCanBeFinishedAfterBurstsOfRandomEvents) {
    const Bursts bursts(level);
    for (std::uint32_t seed = 1; seed <= burstCount; ++seed)
        attempt([&] { bursts.play(seed, longestBurst); });
}

INSTANTIATE_TEST_SUITE_P(Levels, Sweep, testing::ValuesIn(levelsWithWalkthroughs()),
                         [](const auto& level) { return numbered("level", level.param); });

}  // namespace
}  // namespace sevenlock
