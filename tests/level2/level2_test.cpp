/*
 * Plays level 2 and checks its locks, its close-ups and its item strip. Much of it is about
 * timing: commands marked now act before the game has settled, which lets a test tap during a
 * shrink, a reveal or a pick-up. Afterwards TopCount=0 and a missing HitClip show that a close-up
 * has fully gone, and a leading question mark in holds asks whether a clip can be tapped.
 */
#include "support/lock_cases.h"

namespace sevenlock {
namespace {

class Level2 : public testing::Test {
protected:
    Player player;
    Guide guide{player, 2};
};

// clang-format off
TEST(Level2Locks, OpenOnlyToTheirAnswerAfterTheirClue) {
    // In the puzzlesolved4 and puzzlesolved5 rows the wrong answer is the right one with a single
    // extra tap in front, so one control out of place must be enough to keep the lock shut. The
    // last row lists no clue.
    checkLocks(2, {
        {"puzzlesolved1", {}, {"paper_hitted"}, "in f1; tap dor.d1; tap dc.mc",
         "tap dc.d1 x3; tap dc.d3",
         "tap dc.d1 x2; tap dc.d3"},
        {"puzzlesolved2", {}, {"seen_1"}, "in f2; tap dor.d3; tap dc.mc",
         "tap dc.d1; tap dc.d2 x4; tap dc.d4 x2",
         "tap dc.d1; tap dc.d2 x4; tap dc.d4 x3"},
        // Eight taps would come round to 2 on a dial that wrapped.
        {"puzzlesolved3", {}, {"run1_hitted"}, "in f2; tap dor.d1; tap dc.mc",
         "tap dc.d1 x8; tap dc.d2 x3; tap dc.d3 x6",
         "tap dc.d1; tap dc.d2 x3; tap dc.d3 x6"},
        {"puzzlesolved4", {}, {"tab_hitted"}, "in f1; tap dor.d7",
         "tap dc.m1; tap dc.m2 x6",
         "tap dc.m2 x6"},
        {"puzzlesolved5", {}, {"seen_2"}, "tap dor.d4; tap dc.mc",
         "tap dc.d2; tap dc.d1 x2; tap dc.d3 x4; tap dc.d4; tap dc.d5 x3",
         "tap dc.d1 x2; tap dc.d3 x4; tap dc.d4; tap dc.d5 x3"},
        // All but the last swap is made; the wrong answer makes that with another tile turned.
        {"puzzlesolved6", {}, {},
         "in f1; tap dor.d10; tap dc.mc; tap dc.m2; tap dc.m7; tap dc.m1; tap dc.m7; tap dc.m1; tap dc.m5; tap dc.m4; tap dc.m3",
         "tap dc.m9; tap dc.rr; tap dc.m8; tap dc.m2",
         "tap dc.m8; tap dc.m2"},
    });
}
// clang-format on

TEST_F(Level2, SavesEveryKey) {
    guide.start();
    EXPECT_EQ(player.level().snapshot().size(), 123U);
}

// So that a close-up is decoded before it opens, and nothing is decoded for one that can no longer open.
TEST_F(Level2, AHotspotLeadsToItsCloseUpWhileItCanOpen) {
    guide.startFrom({{"open8", true}, {"puzzlesolved5", true}});
    const auto leadOf = [&](std::string_view hotspot) {
        for (const Clip::Way& way : player.clip(hotspot).ways()) {
            if (way.from == 0) return way.to;
        }
        return Clip::View{};
    };
    const Clip::View closeUp{&player.clip("dor.m4").symbol(), 2};
    const Clip::View none;
    EXPECT_EQ(leadOf("dor.d4"), closeUp);
    EXPECT_NE(leadOf("dor.d5"), none);

    guide.run("tap dor.d4");
    EXPECT_EQ(leadOf("dor.d5"), none) << "under the open close-up, a tap further";
    guide.run("tap dc.pt1; settle");
    // An assertion that stops the test, since the leads below mean nothing unless the hammer is
    // taken and the close-up has closed.
    ASSERT_TRUE(guide.holds("hammer_taken TopCount=0"));
    EXPECT_EQ(leadOf("dor.d4"), none) << "retired";
    EXPECT_NE(leadOf("dor.d5"), none);
}

TEST_F(Level2, ShrinkingCloseUpTakesNoTapsAndShieldsTheRoom) {
    guide.startFrom({{"lastFrame", 6}, {"open9", true}, {"array", List{23}}});
    // Item 23 is selected before the close-up starts to shrink, so a tap that got through to
    // dc.mc2 could use it. One tap aims at the close-up and one at the room behind it; neither may
    // have an effect.
    guide.run(
        "tap dor.d4; use 23; now tap Down_btn; now wait 20; now tap at dc.mc2; now tap at dor.d5; settle");
    EXPECT_TRUE(guide.holds("!mix_hitted !seen_1 array~23 TopCount=0 !HitClip ?dor.d4"));
}

TEST_F(Level2, BackingOutBetweenSolveAndRevealKeepsTheRewardAndTheGateOpen) {
    guide.startFrom({{"lastFrame", 5}, {"paper_hitted", true}, {"open2", true}});
    // Two taps on d1 and one on d3 are the right answer from the lock table. Down_btn follows at
    // once, so the reward must still be there when the close-up is reopened.
    guide.run("tap dor.d1; tap dc.d1 x2; now tap dc.d3; now tap Down_btn; settle; tap dor.d1; tap dc.pt1");
    EXPECT_TRUE(guide.holds("dts_taken"));
}

TEST_F(Level2, SecondPickUpDuringTheFirstLeavesNoItemGlowing) {
    guide.startFrom({{"lastFrame", 5}});
    guide.run("tap dor.d5; now tap dc.pt1; now wait 750; tap nut_spot.pt1");
    // The newest item comes first: 8 was taken from the close-up, then 15 from the nut's spot, so
    // both pick-ups went through.
    EXPECT_EQ(player.level().heldItems, (std::vector{15, 8}));
    for (const int item : {8, 15}) EXPECT_FALSE(player.level().itemClip(item).glow());
}

TEST_F(Level2, BoltsRefuseTheSpannerUntilItHasFreedTheNut) {
    guide.startFrom({{"lastFrame", 6}, {"array", List{13}}});
    guide.run("tap dor.d2; use 13; tap dc.mc1");
    // The refused spanner stays selected, on frame 2.
    EXPECT_TRUE(guide.holds("!done1_hitted md13@2"));
}

TEST_F(Level2, TilesSwapOnlyWhereTheirTouchingEdgesMatch) {
    guide.startFrom({{"lastFrame", 5}, {"open5", true}});
    guide.run("tap dor.d10");
    const auto swaps = [&](const std::string& taps) {
        const Point before = player.clip("dc.m2").position();
        guide.run(taps);
        return player.clip("dc.m2").position() != before;
    };
    EXPECT_FALSE(swaps("tap dc.m2; tap dc.m1")) << "no colour in common";
    EXPECT_FALSE(swaps("tap dc.m2; tap dc.m8")) << "diagonal";
    // Turns carry over from one call to the next, so the order of these checks matters. Here m2
    // has had one turn; the next call gives m7 its own, and the last turns both again, leaving
    // them upside down.
    EXPECT_FALSE(swaps("tap dc.m2; tap dc.rr; tap dc.m2; tap dc.m7")) << "one turned";
    EXPECT_FALSE(swaps("tap dc.m7; tap dc.rr; tap dc.m2; tap dc.m7")) << "both turned: other edges touch";
    EXPECT_TRUE(swaps("tap dc.m2; tap dc.rr; tap dc.m7; tap dc.rr; tap dc.m2; tap dc.m7"))
        << "upside down is upright";
}

TEST_F(Level2, ContinueReopensTheCloseUpWithoutArrows) {
    guide.startFrom({{"puzzlesolved5", true}});
    guide.run("tap dor.d4");
    player.run("background \n kill \n continue 2");
    EXPECT_TRUE(guide.holds("?dc.pt1 ?Down_btn !?Right_btn"));
    guide.run("tap Down_btn");
    EXPECT_TRUE(guide.holds("?Right_btn m4@3"));
}

TEST_F(Level2, StripSelectsPagesAndExaminesOneItemAtATime) {
    // The slide comes out of the envelope (3), so the two are never held together.
    guide.startFrom({{"array", List{3, 5, 1, 2, 7, 6}}});
    guide.run("tap md3; tap md5");
    // The panel is on frame 2 in this check and the next, so only the selection changes: one tap
    // lights item 5 and its slot nn1, a second puts both out.
    EXPECT_TRUE(guide.holds("md3@1 md5@2 nn1@2 ntxt@5 panel@2 !?dor.d4"));
    guide.run("tap md5");
    EXPECT_TRUE(guide.holds("md5@1 nn1@1 ntxt@end panel@2"));
    guide.run("tap panel.close; tap md1; tap mov_dwn");
    EXPECT_TRUE(guide.holds("panel@1 md1@2 !?md6")) << "there is no page before the first";
    guide.run("tap mov_up1");
    // Turning the page also drops the selection, which the refused mov_dwn had left alone.
    EXPECT_TRUE(guide.holds("md1@1 ?md6 !?md3"));
    guide.run("tap mov_up1 x3");
    EXPECT_EQ(player.clip("pannals.content").y(), -1140);
    guide.run("tap wire_spot.pt1");
    EXPECT_TRUE(guide.holds("?md18 ?md3")) << "a pick-up turns back to the first page";
}

}  // namespace
}  // namespace sevenlock
