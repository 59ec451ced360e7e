/*
 * Plays one level through text commands and checks the state they leave behind. A Guide drives a
 * Player: start or startFrom sets up the save, run performs commands, and holds tests conditions
 * such as array~4 (the list contains 4) or dc.m1@5 (the clip is on frame 5). The answers kept as
 * strings serve both the table of locks and later tests, so an edit to one can reach several
 * tests. Steps that begin with now can look into the middle of an animation, before settle lets it
 * run out.
 */
#include "support/lock_cases.h"

namespace sevenlock {
namespace {

class Level5 : public testing::Test {
protected:
    Player player;
    // The guide is built from the player, and members are initialised in the order of their
    // declaration, so player has to stay above it.
    Guide guide{player, 5};
};

// For the stem dc.m and the numbers "6 9" this gives "each 6 9: tap dc.m{}", one tap per number.
// No semicolon ends it, so a caller that adds commands must supply one.
std::string taps(const std::string& stem, const std::string& numbers) {
    return "each " + numbers + ": tap " + stem + "{}";
}

// clang-format off
const std::string swanButOne = taps("dc.m", "1 9 3 9 7 9 3 9 5 9 4 9 8 9 2 9");
const std::string cableButOne = "1 23 7 3 8 10 13 6 14 3 17 10 18 12 19 11 21 16 22 30 23 15 24 25 25 16 26 9 27 4 28 6";
// Nineteen pairs, each of two neighbours on a board four wide: 1 and 2 differ by 1, 8 and 12 by 4.
// The table adds the last pair, 11 15; its refused answer ends in 11 12, which are neighbours too.
const std::string mosaicButOne = "1 2 2 3 3 4 15 16 8 12 13 14 6 7 4 8 7 11 11 12 10 11 9 13 5 9 8 12 12 16 2 3 1 5 8 12 9 13";
const std::string gridPath = "8 7 1 17 16 15 4 5 11 10 20 26 27 35 36 30 29 23";
const std::string beads = "1 3 1 3 1 3 1 3 1 3 1 3 1 3";
const std::string bagButOne = "tap dc.d1 x4; tap dc.d3 x5; tap dc.d4; tap dc.d5 x2; tap dc.d7 x3; ";

// Each row gives the flag of the lock, the save to start from, the keys of its clue, the way
// there, an answer to refuse and one to accept. The two answers lie close together, so that a
// loose comparison shows: puzzlesolved6 refuses eleven taps on dc.d4 and takes ten, and the keypad
// of locks refuses 9 3 at the end where 3 9 is right. The accepted keypad entry also cancels after
// two digits and starts again.
TEST(Level5Locks, OpenOnlyToTheirAnswerAfterTheirClue) {
    checkLocks(5, {
        // The beads hang in the shop itself, so its clue cannot be missed.
        {"puzzlesolved1", {{"all_red", true}}, {}, "tap dor.d1; tap dc.mc; back; tap dor.d2",
         taps("dc.m", "2 " + beads),
         taps("dc.m", beads)},
        // The wrong cable is whole, but has its banded bend in the wrong place.
        {"puzzlesolved2", {}, {"puzzlesolved1"}, "in f3; tap dor.d3",
         taps("dc.m", cableButOne + " 28 25 29 6"),
         taps("dc.m", cableButOne + " 29 6")},
        // Tile 2 is no partner of tile 6, which stays chosen.
        {"puzzlesolved3", {}, {}, "in f1; tap dor.d1; " + swanButOne,
         taps("dc.m", "6 2"),
         taps("dc.m", "6 2 9")},
        {"puzzlesolved4", {}, {"over4"}, "in f3; tap dor.d2; tap dc.mc",
         taps("dc.m", "1 2 4 5 5 6 4 6"),
         taps("dc.m", "1 2 4 5 5 6 2 6")},
        {"puzzlesolved5", {{"box1_hitted", true}, {"box2_hitted", true}}, {"seen_8"}, "in f7; tap dor.d1",
         taps("dc.m", mosaicButOne + " 11 12"),
         taps("dc.m", mosaicButOne + " 11 15")},
        {"puzzlesolved6", {}, {"seen_4"}, "in f2; tap dor.d1; tap dc.mc; tap dc.d1 x5; tap dc.d3 x8",
         "tap dc.d4 x11; tap dc.d2",
         "tap dc.d4 x10; tap dc.d2"},
        {"puzzlesolved7", {}, {"puzzlesolved6"}, "in f3; tap dor.d1; tap dc.mc",
         "tap dc.d1 x8; tap dc.d2; tap dc.d3 x5",
         "tap dc.d1 x7; tap dc.d2; tap dc.d3 x5"},
        {"puzzlesolved8", {}, {"fly_hitted"}, "tap dor.d6; tap dc.mc",
         bagButOne + "tap dc.d2; tap dc.d8 x5",
         bagButOne + "tap dc.d8 x5"},
        {"puzzlesolved9", {}, {"seen_5", "seen_6"}, "in f1; tap dor.d3; tap dc.mc",
         "tap dc.d3; tap dc.d1 x2; tap dc.d2 x5; tap dc.d4 x3",
         "tap dc.d1 x2; tap dc.d2 x5; tap dc.d4 x3"},
        {"puzzlesolved10", {}, {"open22"}, "in f1; tap dor.d2; tap dc.mc",
         taps("dc.d", "8 " + gridPath),
         taps("dc.d", gridPath)},
        {"locks", {{"array", List{13}}}, {"seen_3"}, "examine 13; tap panel.mc",
         taps("panel.", "n4 n7 n1 n8 n2 n6 n5 n0 n9 n3 but"),
         taps("panel.", "n4 n7 canclebtn n4 n7 n1 n8 n2 n6 n5 n0 n3 n9 but")},
        // The right answer begins with a wrong word, which the next key replaces.
        {"over4", {{"pen_hitted", true}, {"open2", true}}, {"coin_hitted", "seen_3", "seen_2"}, "in f9; tap dor.d1",
         taps("dc.", "t23 t18 t13 t25 sent1 t26 t18 t2 t8 t16 t1 sent1"),
         taps("dc.", "t1 t1 t1 t1 t23 t18 t13 t25 t26 t18 t2 t8 t16 t23 sent1")},
    });
}
// clang-format on

TEST_F(Level5, SavesEveryKey) {
    guide.start();
    EXPECT_EQ(player.level().snapshot().size(), 159U);
}

// Opening the switch box adds a hotspot, which rebuilds the room and raises the open close-up once more.
TEST_F(Level5, CloseUpGoesBackToItsDepthThoughTheRoomWasRebuiltWhileItWasOpen) {
    guide.start();
    const int depth = player.clip("dor.m1").depth();
    guide.run("tap dor.d1; tap dc.mc");
    EXPECT_TRUE(guide.holds("open1 MArr1~2 TopCount=1"));
    EXPECT_GT(player.clip("dor.m1").depth(), depth);
    guide.run("tap Down_btn; settle");
    EXPECT_EQ(player.clip("dor.m1").depth(), depth);
}

TEST_F(Level5, BackingOutOfTheWinningExchangeLeavesThePuzzleUnsolvedAndTheGateOpen) {
    guide.start();
    guide.run("in f1; tap dor.d1; " + swanButOne);
    // 6 9 is the pair that completes swanButOne. After a wait of 350 the exchange has not yet
    // counted as a solve, so coming back must find the puzzle unsolved and dc.m1 ready for taps.
    guide.run("tap dc.m6; now tap dc.m9; now wait 350; tap Down_btn; tap dor.d1");
    EXPECT_TRUE(guide.holds("!puzzlesolved3 dc.m1@5 ?dc.m1"));
}

TEST_F(Level5, CutterSurvivesTheDomeAndStaysInSight) {
    guide.startFrom({{"lastFrame", 8}, {"array", List{4}}});
    guide.run("tap dor.d2; use 4; now tap Down_btn; now wait 20; now tap at dc.mc; settle");
    EXPECT_TRUE(guide.holds("!cutter_hitted"));
    // Nothing picks item 4 again here, so the cut succeeds only if the choice made before the
    // close-up was left still stands.
    guide.run("tap dor.d2; tap dc.mc; tap dc.pt1");
    EXPECT_TRUE(guide.holds("cutter_hitted array~4 MArr5~2"));
    EXPECT_EQ(player.level().itemClip(4).alpha(), 1);
    guide.run("tap dc.pt2");
    EXPECT_TRUE(guide.holds("!MArr5~2 ?Down_btn")) << "retired with the last reward, and still on screen";
}

TEST_F(Level5, OpenCoinBoxBecomesACoinWithoutAView) {
    guide.startFrom({{"array", List{13}}, {"open26", true}, {"locks", true}});
    // The same icon has two roles. At first it brings up the panel on frame 4, with dc.mc out of
    // reach; once the box is open it leaves the panel on frame 1 and is used on dc.mc.
    guide.run("tap dor.d5; tap md13");
    EXPECT_TRUE(guide.holds("panel@4 !?dc.mc"));
    guide.run("tap panel.mc; tap panel.close; tap md13");
    EXPECT_TRUE(guide.holds("panel@1 md13.look@2"));
    guide.run("tap dc.mc");
    EXPECT_TRUE(guide.holds("coin_hitted !array~13"));
}

TEST_F(Level5, CutRingShowsItsBareBandInTheStripUntilTheDiamondIsTaken) {
    guide.startFrom({{"array", List{18, 4}}});
    EXPECT_TRUE(guide.holds("md18.look@1"));
    guide.run("examine 18; use 4; tap panel.mc");
    EXPECT_TRUE(guide.holds("cutterfly_hitted !mond_taken md18.look@2"));
    // After the kill the strip is built again from the save, so the icon's second frame has to
    // follow from saved keys, not from what the clip was last told.
    player.run("background \n kill \n continue 5");
    EXPECT_TRUE(guide.holds("!mond_taken md18.look@2"));
}

TEST_F(Level5, GuardiansRefuseTheirHeadsWhileTheAlarmIsOn) {
    guide.startFrom({{"lastFrame", 6}, {"open16", true}, {"array", List{17}}});
    guide.run("tap dor.d2; use 17; tap dc.mc1");
    EXPECT_TRUE(guide.holds("!head1_hitted md17@2"));
}

TEST_F(Level5, PressPartsTheCurtainWithTheGateClosed) {
    guide.startFrom({{"array", List{23}}});
    EXPECT_TRUE(guide.holds("!?dor.d2 !?dor.d3 !?dor.d4"));
    // Stops at frame 10 on the way to 26: the press is already recorded in open21, but the ways
    // behind the curtain must stay shut until it has parted.
    guide.run("tap dor.d7; use 23; now tap dc.mc2; await dor.m7@10");
    EXPECT_TRUE(guide.holds("open21 !?dor.d3 !?Right_btn"));
    guide.run("settle");
    EXPECT_TRUE(guide.holds("dor.m7@26 ?dor.d3 ?dor.d4 !?dor.d7"));
}

TEST_F(Level5, EscapeWaitsForTheExitPanelAndTakesNoOtherItem) {
    guide.start();
    guide.run("in f10");
    EXPECT_TRUE(guide.holds("!open30 ?Left_btn"));

    Player other;
    Guide continued(other, 5);
    continued.startFrom(
        {{"lastFrame", 10}, {"but1_hitted", true}, {"pieace1_taken", true}, {"array", List{5}}});
    continued.run("tap md5; now tap Right_btn; await open30");
    EXPECT_TRUE(continued.holds("array~5 gameStatus")) << "pressed last, and kept";
    EXPECT_FALSE(other.clip("Left_btn").visible()) << "no way back is drawn over the escape";
}

TEST_F(Level5, TrayTakesOnlyItsStonesAndItsHotspotGoesWithTheCloseUp) {
    guide.startFrom({{"open1", true},
                     {"MArr1", List{std::string(), 1, 5, 6, 7, 2}},
                     {"seen_1", true},
                     {"array", List{4, 3, 2, 1}}});
    // Item 4 does not belong in the tray, so it must stay selected (md4@2) and mark no stone. The
    // stones then go in as 3, 1, 2, and dc.m1 stays out of reach until all three are in.
    guide.run("tap dor.d2; use 4; tap dc.mc");
    EXPECT_TRUE(guide.holds("!red1_hitted !red2_hitted !red3_hitted md4@2"));
    guide.run("use 3; tap dc.mc");
    EXPECT_TRUE(guide.holds("red3_hitted dc.s3@2 dc.s1@1 !?dc.m1"));
    guide.run("use 1; tap dc.mc; use 2; tap dc.mc");
    EXPECT_TRUE(guide.holds("all_red ?dc.m1"));
    guide.run(taps("dc.m", beads));
    EXPECT_TRUE(guide.holds("puzzlesolved1 !MArr1~2"));
    guide.run("tap Down_btn");
    EXPECT_TRUE(guide.holds("!?dor.d2 ?dor.d1"));
}

TEST_F(Level5, CardReadOverTheKeyboardLetsTheSecondWordInWithoutRetypingTheFirst) {
    guide.startFrom({{"lastFrame", 10},
                     {"pen_hitted", true},
                     {"open2", true},
                     {"coin_hitted", true},
                     {"seen_3", true},
                     {"card_taken", true},
                     {"array", List{7}}});
    // The first word is t23 t18 t13 t25, the second the six keys from t26 on. The save has no
    // seen_2, so the entry is refused although both words are right; once the card has been read,
    // the second word alone must do.
    guide.run("tap dor.d1; " + taps("dc.", "t23 t18 t13 t25 t26 t18 t2 t8 t16 t23 sent1"));
    EXPECT_TRUE(guide.holds("!over4"));
    guide.run("examine 7; tap panel.close");
    EXPECT_TRUE(guide.holds("seen_2 TopCount=1"));
    guide.run(taps("dc.", "t26 t18 t2 t8 t16 t23 sent1"));
    EXPECT_TRUE(guide.holds("over4 !array~7 !MArr1~5 !MArr5~5"));
}

TEST_F(Level5, GuardiansKeepTheirHeadsAndWakeOnlyAfterTheLastHasSettled) {
    guide.startFrom(
        {{"lastFrame", 6}, {"open16", true}, {"spray_hitted", true}, {"array", List{14, 15, 16, 17}}});
    // Three heads go in, then the close-up is left and opened again, so their frame 166 has to
    // come from the saved state rather than from an animation just played.
    guide.run(
        "tap dor.d2; use 15; tap dc.mc1; use 17; tap dc.mc1; use 14; tap dc.mc1; tap Down_btn; tap dor.d2");
    EXPECT_TRUE(guide.holds("dc.d1@166 dc.d3@166 dc.d4@166 dc.d2@1 ?dc.mc1"));
    // The fourth head is recorded at once, but after 1000 it has not settled, so all_head must
    // still be unset and MArr5 must still contain 3.
    guide.run("use 16; now tap dc.mc1; now wait 1000");
    EXPECT_TRUE(guide.holds("head2_hitted !all_head MArr5~3"));
    guide.run("settle");
    EXPECT_TRUE(guide.holds("all_head !MArr5~3 ?dc.pt1"));
}

TEST_F(Level5, FinishedPathLightsUpAndDropsTheTracingBeforeTheGridSlidesAway) {
    guide.startFrom({{"open22", true}, {"tsr2_taken", true}, {"array", List{25}}});
    guide.run("in f1; tap dor.d2; tap dc.mc");
    guide.run(taps("dc.d", "8 7 1 17 16 15 4 5 11 10 20 26 27 35 36 30 29"));
    guide.run("now tap dc.d23");
    EXPECT_TRUE(guide.holds("puzzlesolved10 !array~25 dc.d8@3 dc.d23@3 dc.d2@1 !?dc.pt1"));
    guide.run("settle");
    EXPECT_TRUE(guide.holds("?dc.pt1"));
}

TEST_F(Level5, WholeCableLightsItsBulbInThePauseBeforeTheBoardLifts) {
    guide.startFrom({{"lastFrame", 7}, {"puzzlesolved1", true}});
    guide.run("tap dor.d3; " + taps("dc.m", cableButOne + " 29"));
    EXPECT_TRUE(guide.holds("dc.m24@18"));
    guide.run("now tap dc.m6; now wait 600");
    EXPECT_TRUE(guide.holds("puzzlesolved2 dc.m24@19 !?dc.pt1"));
}

TEST_F(Level5, BoxSavedWhileItsLidRisesIsOpenOnContinue) {
    guide.startFrom({{"array", List{13}}, {"open26", true}, {"locks", true}, {"seen_3", true}});
    // Stops 500 into the lid's rise, with open27 set and open28 not. The kill cuts the animation
    // off, so examining the box afterwards must itself lead to open28.
    guide.run("examine 13; now tap panel.mc; now wait 500");
    EXPECT_TRUE(guide.holds("open27 !open28"));
    player.run("background \n kill \n continue 5");
    guide.run("examine 13");
    EXPECT_TRUE(guide.holds("open28 md13.look@2"));
}

}  // namespace
}  // namespace sevenlock
