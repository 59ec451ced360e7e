#include "support/lock_cases.h"

namespace sevenlock {
namespace {

class Level7 : public testing::Test {
protected:
    Player player;
    Guide guide{player, 7};
};

const SlotData wheelFitted{{"array", List{7}}, {"broom_hitted", true}, {"bro_hitted", true}};

// clang-format off
TEST(Level7Locks, OpenOnlyToTheirAnswerAfterTheirClue) {
    checkLocks(7, {
        {"puzzlesolved1", {{"but_hitted", true}}, {}, "in f9; tap dor.d1",
         "drag dc.mc by 90 0",
         "drag dc.mc by 240 0"},
        {"puzzlesolved2", {}, {"puzzlesolved1"}, "in f1; tap dor.d1",
         "tap dc.d4; tap dc.d1 x2; tap dc.d2 x5; tap dc.d3 x3",
         "tap dc.d1 x2; tap dc.d2 x5; tap dc.d3 x3"},
        {"puzzlesolved3", {}, {"puzzlesolved2"}, "in f7; tap dor.d1; tap dc.mc",
         "tap dc.d1 x2; tap dc.d2 x4",
         "tap dc.d1 x4; tap dc.d2 x2"},
        // Presses count, however short the pull.
        {"puzzlesolved4", wheelFitted, {"seen_1"}, "examine 7",
         "tap panel.m2 x6; tap panel.m1",
         "tap panel.m2 x4; drag panel.m2 by 0 90; tap panel.m1"},
        {"puzzlesolved5", {}, {"heative_hitted"}, "in f7; tap dor.d3",
         "tap dc.d1 x4; tap dc.d2 x2; tap dc.d3 x5",
         "tap dc.d1 x4; tap dc.d2; tap dc.d3 x5"},
        {"puzzlesolved6", {}, {"open21"}, "in f2; tap dor.d3; tap dc.mc",
         "tap dc.d1 x5; tap dc.d2 x2; tap dc.d3 x4; tap dc.d4 x5",
         "tap dc.d1 x5; tap dc.d2 x2; tap dc.d3 x4; tap dc.d4 x6"},
        {"puzzlesolved7", {}, {"open24"}, "in f2; tap dor.d2; tap dc.mc",
         "tap dc.d1 x8; tap dc.d2",
         "tap dc.d1; tap dc.d2 x8"},
        {"puzzlesolved8",
         {{"array", List{28, 29}}, {"open23", true}, {"open24", true}, {"open27", true}, {"puzzlesolved7", true}},
         {"seen_2"}, "examine 28",
         "each 8 6 8: tap panel.n{}\n tap panel.calls",
         "each 1 2: tap panel.n{}\n tap panel.canclebtn\n each 8 6 7: tap panel.n{}\n now tap panel.calls"},
        {"fm2_hitted", {{"array", List{18, 19}}}, {"fm1_hitted"}, "in f3; tap dor.d3",
         "use 18; tap 360 240; try tap dc.mc1",
         "use 19; try tap dc.mc1"},
    });
}
// clang-format on

TEST_F(Level7, SavesEveryKey) {
    guide.start();
    EXPECT_EQ(player.level().snapshot().size(), 152U);
}

TEST_F(Level7, PhoneHasNoKeypadWithoutTheBooster) {
    guide.startFrom({{"array", List{28}}, {"open23", true}, {"open24", true}});
    guide.run("examine 28; tap 360 300");
    EXPECT_TRUE(guide.holds("!open27 !?panel.n8"));
}

// So that what it shows is decoded before it opens.
TEST(Level7Views, ThePhoneViewTellsBeforeItOpensTheFrameThatItOpensOn) {
    for (const SlotData& save :
         {SlotData{{"array", List{28}}},
          SlotData{{"array", List{28}}, {"open23", true}, {"open24", true}, {"open27", true}}}) {
        Player player;
        Guide guide{player, 7};
        guide.startFrom(save);
        const Symbol* view = player.stage().art().find("level7/phone_view");
        ASSERT_NE(view, nullptr);
        const int told = player.level().arrivalFrame(*view);
        guide.run("examine 28");
        int opened = 0;
        player.clip("panel").forEach([&](const Clip& clip) {
            if (&clip.symbol() == view) opened = clip.currentFrame();
        });
        EXPECT_EQ(opened, told);
        EXPECT_EQ(opened > 1, save.size() > 1);
    }
}

TEST_F(Level7, CutterRefusesTheCoinUntilTheBenchIsOpen) {
    guide.startFrom({{"array", List{11, 17}}});
    guide.run("examine 11; use 17; tap panel.mc");
    EXPECT_TRUE(guide.holds("!van_hitted array~17"));
}

TEST_F(Level7, OpenCloseUpShieldsThePassages) {
    guide.start();
    guide.run("in f1; tap dor.d3; tap at dts.mc");
    EXPECT_TRUE(guide.holds("label=f1 TopCount=3"));
}

TEST_F(Level7, BackingOutBetweenSolveAndRevealStillLowersTheBasket) {
    guide.startFrom({{"puzzlesolved2", true}});
    guide.run(
        "in f7; tap dor.d1; tap dc.mc; tap dc.d1 x4; tap dc.d2; now tap dc.d2; now tap Down_btn; settle");
    guide.run("in f8; in f7; tap gg.pt1");
    EXPECT_TRUE(guide.holds("cutter_taken"));
}

TEST_F(Level7, StrongboxWheelTurnsWithTheHandleWhileItIsPulled) {
    guide.startFrom(wheelFitted);
    guide.run("examine 7");
    const Point grip = player.pointOn("panel.m2");
    player.press(grip);
    for (int step = 1; step <= 10; ++step) player.move({grip.x, grip.y + step * 4});
    EXPECT_EQ(player.clip("panel.d1").rotation(), 10);
    EXPECT_TRUE(guide.holds("panel.d1.r2@2"));
    player.release(player.stage().pointer());
}

TEST_F(Level7, StrongboxSurvivesAPressAndBeingClosedJustAfterItsSolve) {
    SlotData save = wheelFitted;
    save["seen_1"] = true;
    guide.startFrom(save);
    guide.run("examine 7; tap panel.m2 x5; now tap panel.m1; now wait 1500; now tap at panel.m2");
    guide.run("now tap panel.close; settle; examine 7; tap panel.pt1");
    EXPECT_TRUE(guide.holds("cute_taken"));
}

// The switch and the hoist share the cellar, so its lamp must light there and then, not at the next visit.
TEST_F(Level7, HoistLampLightsAsTheSwitchIsThrown) {
    guide.start();
    guide.run("in f7");
    EXPECT_FALSE(player.clip("m1.power").visible());
    guide.run("tap switch.mc");
    EXPECT_TRUE(player.clip("m1.power").visible());
    guide.run("tap dor.d1");
    EXPECT_TRUE(guide.holds("dc.power@2"));
}

// A tap counts as a pull, so each lights its lamp; pulls past the last lamp change none, and a new showing
// starts dark.
TEST_F(Level7, StrongboxLampsTallyThePullsAndTheirWay) {
    guide.startFrom(wheelFitted);
    guide.run("examine 7; tap panel.m2; drag panel.m1 by 0 90");
    EXPECT_TRUE(guide.holds("panel.t1@2 panel.t2@3 panel.t3@1"));
    guide.run("tap panel.m2 x5");
    EXPECT_TRUE(guide.holds("panel.t3@2 panel.t6@2"));
    guide.run("tap panel.close; examine 7");
    EXPECT_TRUE(guide.holds("panel.t1@1 panel.t2@1"));
}

// The strongbox opens on the examine panel, in whichever room is shown; in the kitchen the slate beside it
// must not go on showing the pulls until the next visit.
TEST_F(Level7, SlateIsWipedAsTheStrongboxOpensInTheKitchen) {
    SlotData save = wheelFitted;
    save["seen_1"] = true;
    guide.startFrom(save);
    guide.run("in f1");
    EXPECT_TRUE(guide.holds("m2@1"));
    guide.run("examine 7; tap panel.m2 x5; tap panel.m1");
    EXPECT_TRUE(guide.holds("puzzlesolved4 m2@end"));
}

// The room shows the towel over the slate until the first look, so that look must be seen to drop it; a later
// look finds the slate bare at once.
TEST_F(Level7, SlateTowelDropsOnTheFirstLookOnly) {
    const Symbol* slate = player.stage().art().find("level7/slate");
    ASSERT_NE(slate, nullptr);
    const auto frameShown = [&] {
        int frame = 0;
        player.clip("dc").forEach([&](const Clip& clip) {
            if (&clip.symbol() == slate) frame = clip.currentFrame();
        });
        return frame;
    };
    guide.start();
    guide.run("in f1; now tap dor.d2");
    EXPECT_TRUE(guide.holds("seen_1"));
    EXPECT_LT(frameShown(), slate->frameOf("end"));
    guide.run("settle");
    EXPECT_EQ(frameShown(), slate->frameOf("end"));
    guide.run("tap Down_btn; now tap dor.d2");
    EXPECT_EQ(frameShown(), slate->frameOf("end"));
}

// The room shows the split log with the key on it, as the close-up does, and once the key is out only the
// bare stump, with no halves left lying about to try.
TEST_F(Level7, StumpIsBareOnceItsKeyIsTaken) {
    guide.startFrom({{"array", List{15}}});
    guide.run("in main; tap dor.d5; use 15; tap dc.mc2; back");
    EXPECT_TRUE(player.clip("m5.split").visible());
    EXPECT_FALSE(player.clip("m5.cleared").visible());
    guide.run("tap dor.d5; tap dc.pt1; back");
    EXPECT_TRUE(guide.holds("key11_taken"));
    EXPECT_FALSE(player.clip("m5.split").visible());
    EXPECT_TRUE(player.clip("m5.cleared").visible());
}

// A pull while the wheel swings back is lost, so the grips glow for exactly that long.
TEST_F(Level7, StrongboxGripsGlowWhileThePullsAreShut) {
    guide.startFrom(wheelFitted);
    guide.run("examine 7; now tap panel.m2");
    EXPECT_TRUE(guide.holds("panel.d1.r1@2 panel.d1.r2@2 !?panel.m1"));
    guide.run("await ?panel.m1");
    EXPECT_TRUE(guide.holds("panel.d1.r1@1 panel.d1.r2@1"));
}

}  // namespace
}  // namespace sevenlock
