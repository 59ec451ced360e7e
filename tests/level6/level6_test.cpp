/*
 * Plays one level through text commands, from fresh games and from saves made up to stand just
 * before the moment in question. The table feeds each lock a refused and an accepted answer; the
 * tests after it check single scenes through Guide::holds, or through the Player's clips where a
 * depth or a position is compared. Several of them make sure that a close-up and the room around
 * it agree on one state. Others ask ahead which frame will be shown and compare it with the one
 * that is.
 */
#include <map>

#include "levels/level6/state.h"
#include "support/lock_cases.h"

namespace sevenlock {
namespace {

class Level6 : public testing::Test {
protected:
    Player player;
    Guide guide{player, 6};
};

// clang-format off
TEST(Level6Locks, OpenOnlyToTheirAnswerAfterTheirClue) {
    const std::string allButDialFour = "tap l1 x4; tap l2 x10; tap l3 x16; ";
    // The accepted stroke reports eight cells, 1 12 14 26 28 40 42 52, so whatever lies between
    // them has to be worked out from the line. The refused stroke adds 20 after 12.
    const std::string firstCorner = "now press arr.m1; now move arr.m12; ";
    const std::string otherCorners = "each 14 26 28 40 42: now move arr.m{}";
    // Begins with the colon so that it can follow a list: "each 4 1" + hold presses mc.r4, waits
    // 4000, lets go, then does the same with mc.r1. The refused list 4 1 4 3 4 is the accepted 2 1
    // 4 1 4 3 4 without its first two holds, so the right ending alone must not open the lock.
    const std::string hold = ": now press mc.r{}; now wait 4000; release";
    // Some rows pin down what counts. symbols_used accepts 8 3 1 9 although four other taps come
    // before them, and refuses the same four with a second 9 behind, whose last four are 3 1 9 9.
    // dots_used wants m9 five times at the start, where the refused answer taps it once.
    checkLocks(6, {
        {"number_used", {{"firegun_hitted", true}}, {"number_seen"}, "tap m8",
         allButDialFour + "tap l4 x34",
         "tap l4 x36; " + allButDialFour + "tap r4"},
        {"circuit_done", {{"circuit_opened", true}}, {},
         "tap m4; tap mc.w1; each 7 8 8 9 5 6 6 7 3 4 11 10 13 12 12 11 14 13 20 19 22 23 23 24 21 22 22 23: tap mc.m{}",
         "tap mc.m26; tap mc.m25",
         "tap mc.m27; tap mc.m26"},
        {"circuit_opened", {}, {"number_used"}, "tap m4", "tap 360 200", "tap at mc.w2"},
        // A quick finger reports only the corners. The wrong stroke cuts across the rows.
        {"jelly_solved", {{"lastFrame", 5}, {"hook_clicked", true}}, {}, "tap m4",
         firstCorner + "now move arr.m20\n" + otherCorners + "\nrelease arr.m52",
         firstCorner + otherCorners + "\nrelease arr.m52"},
        {"puzzle_solved", {{"lastFrame", 6}, {"mist_gone", true}}, {}, "tap m1; wait 100",
         "each 4 1 4 3 4" + hold,
         "each 2 1 4 1 4 3 4" + hold},
        {"stars_used", {{"lastFrame", 7}}, {"stars_seen"}, "tap m2; tap mc.w1; tap d1 x5; tap d2 x2; tap d3 x3",
         "tap dds; tap mc.w1; tap d4",
         "tap d4"},
        {"bulb_hitted", {{"lastFrame", 7}, {"stars_used", true}, {"array", List{26, 27}}}, {"anim_seen"}, "tap m2",
         "use 27; tap mc.w2",
         "use 26; tap mc.w2"},
        {"green_light", {{"lastFrame", 7}, {"bulb_hitted", true}}, {}, "tap m3",
         "tap l1 x4; tap mc.btn",
         "tap l1 x5; tap mc.btn; tap r1"},
        {"symbols_used", {}, {"symbols_seen"}, "tap m6; tap mc.w1",
         "each m8 m3 m1 m9 m9 btn: tap mc.{}",
         "each m1 m1 m1 m1 m8 m3 m1 m9 btn: tap mc.{}"},
        {"dots_used", {{"lastFrame", 8}, {"all_colours_hitted", true}}, {"dots_seen"}, "tap m1",
         "each 9 1 8 3 5 2: tap mc.m{}",
         "each 9 9 9 9 9 1 8 3 5 2: tap mc.m{}"},
        {"letters_used", {{"lastFrame", 6}, {"mist_gone", true}}, {"letters_seen"}, "tap m4; tap mc.w1",
         "tap d4; tap d1 x2; tap d2 x6; tap d3 x11",
         "tap d1 x2; tap d2 x6; tap d3 x11"},
        // The wrong answer passes over the mark and stops at the next.
        {"angle1", {{"lastFrame", 9}}, {"angles_seen"}, "tap m1; tap c1",
         "drag arrow to 466 138 to 510 244 to 466 350",
         "now press arrow; now move 430 110; now move 490 170; now move 510 244; release"},
        {"plant_clicked", {{"lastFrame", 9}}, {}, "tap m5; tap mc.w1",
         "tap mc.w2 x2; tap mc.ss",
         "tap mc.w2 x3; tap mc.ss"},
        {"board_solved", {{"lastFrame", 9}, {"plant_clicked", true}}, {"plant_seen1", "plant_seen2"},
         "tap m5; tap mc.w1; each 2 3 1 2 5 6: tap cc.m{}",
         "tap cc.m4; tap cc.m6",
         "tap cc.m4; tap cc.m5"},
        // The last chip goes in sideways, or upright by a flick that is over before it has begun to follow.
        {"chip_complete", {{"lastFrame", 9}, {"rack_clicked", true}, {"array", List{24}}, {"ch1", 2}, {"ch2", 3},
                           {"ch3", 4}, {"ch4", 5}, {"ch5", 6}, {"ch6", 7}, {"ch7", 8}}, {},
         "tap m4; use 24; tap ff",
         "drag ff to mc.m8",
         "tap ff x3; now press ff; release at mc.m8"},
    });
}
// clang-format on

TEST_F(Level6, SavesEveryKey) {
    guide.start();
    EXPECT_EQ(player.level().snapshot().size(), 164U);
}

TEST_F(Level6, ContinueDropsACloseUpThatTheRoomLacks) {
    // The save claims an open close-up, number 7, in a room that has none such. Continuing must
    // clear the three keys together and let Left_btn and m2 answer again, or the player would be
    // stuck.
    guide.startFrom({{"lastFrame", 8}, {"TopCount", 7}, {"HitClip", true}, {"opens", true}});
    EXPECT_TRUE(guide.holds("TopCount=0 !HitClip !opens ?Left_btn ?m2"));
}

// A tap raises its close-up at once, and again as it opens 50 ms later.
TEST_F(Level6, CloseUpGoesBackToItsDepthThoughItWasRaisedTwice) {
    guide.start();
    // Read before the first tap: if the second raise took the already raised depth for the resting
    // one, the clip would not come back to this value.
    const int depth = player.clip("red.m4").depth();
    guide.run("tap m4");
    EXPECT_TRUE(guide.holds("TopCount=4 HitClip ?cls"));
    EXPECT_GT(player.clip("red.m4").depth(), depth);
    guide.run("tap cls; settle");
    EXPECT_TRUE(guide.holds("TopCount=0 !HitClip"));
    EXPECT_EQ(player.clip("red.m4").depth(), depth);
}

TEST_F(Level6, ShovelStaysSelectedAfterItsFirstDigAndGoesWithItsSecond) {
    guide.startFrom({{"lastFrame", 6}, {"door_open1", true}, {"door_open2", true}, {"array", List{1}}});
    guide.run("use 1; tap trough.w1");
    EXPECT_TRUE(guide.holds("md1@2 ?md1 !?ff.sk1 !?ff.m3")) << "and the mist still hides the rest of the lab";
    guide.run("in main; tap m7; use 1; tap mc.w1");
    EXPECT_TRUE(guide.holds("!array~1 ?mc.sk ?mc.sk1"));
}

TEST_F(Level6, SeedlingPlantedBeforeTheCircuitGrowsWithIt) {
    guide.startFrom({{"circuit_opened", true}, {"array", List{10}}});
    guide.run("use 10; tap p1.w1");
    EXPECT_TRUE(guide.holds("!played !?m1"));
    guide.run("tap m4; tap mc.w1");
    guide.run(
        "each 7 8 8 9 5 6 6 7 3 4 11 10 13 12 12 11 14 13 20 19 22 23 23 24 21 22 22 23 27 26: tap mc.m{}");
    EXPECT_TRUE(guide.holds("played m1.ss@2 m2.ss@2 ?m1 ?m2"));
}

TEST_F(Level6, ChipsMoveOnlyThroughTheEmptyFeeder) {
    guide.startFrom({{"lastFrame", 9}, {"rack_clicked", true}, {"array", List{18, 19}}});
    // The tap on ff puts item 18 into the feeder as chip 5, turned to mh 2, and the first drag
    // takes it to slot 9. The drag from slot 9 straight to slot 4 must change nothing: ch9 stays
    // 5, and ch4 stays 1, the value of an empty slot.
    guide.run("tap m4; use 18; tap ff; drag ff to mc.m9; drag mc.m9 to mc.m4");
    EXPECT_TRUE(guide.holds("ch9=5 mh9=2 ch4=1 hitarray~9"));
    // Chip 8 now fills the feeder, so dragging chip 5 back into it from slot 9 must be refused.
    guide.run("use 19; tap ff; drag mc.m9 to ff");
    EXPECT_TRUE(guide.holds("ch9=5 ch=8"));
    // Moving chip 8 on to slot 1 empties the feeder, and then the same drag works. Chip 5 keeps
    // its turn, as the 2 of mh9 comes back as mh, and hitarray loses 9 and gains 1.
    guide.run("drag ff to mc.m1; drag mc.m9 to ff");
    EXPECT_TRUE(guide.holds("ch=5 mh=2 ch9=1 !hitarray~9 hitarray~1"));
}

TEST_F(Level6, CockpitShowsTheChipsWhereTheBoardHasThem) {
    guide.startFrom({{"lastFrame", 9}, {"rack_clicked", true}, {"array", List{25}}, {"ch9", 5}, {"mh9", 3}});
    EXPECT_TRUE(guide.holds("chips.p9@5 chips.p9.cc@3 chips.p0@1"));
    guide.run("tap m4; use 25; tap ff; tap cls");
    EXPECT_TRUE(guide.holds("ch=2 chips.p0@2 chips.p1@1"));
}

TEST_F(Level6, ReopenedCoursePanelFinishesBehindAClosedGate) {
    guide.startFrom(
        {{"lastFrame", 9}, {"angle1", true}, {"angle2", true}, {"angle3", true}, {"angle4", true}});
    // The save has all four angles but not milkyway, so opening the panel must finish the course
    // without a dial being touched. After 1000 the finish is still running and cls must be out of
    // reach.
    guide.run("now tap m1; now wait 1000");
    EXPECT_TRUE(guide.holds("all_angles !?cls"));
    guide.run("settle");
    EXPECT_TRUE(guide.holds("milkyway TopCount=0 ?Left_btn"));
}

// So that what a button shows next is decoded ahead: the code moves the panel, not the art.
TEST_F(Level6, TheCoursePanelsButtonsLeadWhereTheyGo) {
    // Dial 3 is the one angle not yet set. From dial 3, dds would complete the course and so leads
    // to ss; from dial 2, which is set already, it leads back to frame 1 because dial 3 is still
    // open.
    guide.startFrom({{"lastFrame", 9}, {"angle1", true}, {"angle2", true}, {"angle4", true}});
    guide.run("tap m1");
    Clip* found = nullptr;
    player.stage().root().forEach([&](Clip& clip) {
        if (clip.symbol().name == "course") found = &clip;
    });
    ASSERT_NE(found, nullptr);
    Clip& panel = *found;
    const auto leadOf = [&](const std::string& button) {
        for (const Clip::Way& way : panel.child(button).ways()) {
            if (way.from == 0) return way.to;
        }
        return Clip::View{};
    };
    EXPECT_EQ(leadOf("c3").frame, panel.resolve("s3"));
    guide.run("tap c3");
    EXPECT_EQ(leadOf("dds").frame, panel.resolve("ss")) << "the last dial, which finishes the course";
    guide.run("tap dds; tap c2");
    EXPECT_EQ(leadOf("dds").frame, 1) << "with another dial still to set";
}

TEST_F(Level6, LaunchTakesNoTaps) {
    guide.startFrom({{"lastFrame", 9}, {"TopCount", 3}, {"opens", true}, {"handle_clicked", true}});
    // There is no EXPECT here: the awaits are the check. The later taps aim at the places of mc.m1
    // and cls while the launch is running, and it must go on to finalpages regardless.
    guide.run("tap mc.m2 x2; tap mc.m1; tap mc.m2 x2; now tap mc.m2; await mm@120");
    guide.run("now tap at mc.m1; now tap at cls; await label=finalpages");
}

TEST_F(Level6, TakenSeedlingLeavesTheNurseryEmpty) {
    guide.startFrom({{"lastFrame", 6}, {"mist_gone", true}, {"letters_used", true}});
    guide.run("tap m4");
    EXPECT_TRUE(guide.holds("?mc.sk"));
    guide.run("tap mc.sk");
    EXPECT_TRUE(guide.holds("plant_taken array~10 !mc.sk@1")) << "the lock's last frame has no seedling";
}

// The room shows the robot switched off once its card is gone, so its close-up must switch it off then too.
TEST_F(Level6, RobotSwitchesOffInItsCloseUpAsItsCardIsTaken) {
    guide.startFrom({{"lastFrame", 5}});
    guide.run("tap m1");
    EXPECT_TRUE(guide.holds("mc.face@1 ?mc.sk"));
    guide.run("tap mc.sk");
    EXPECT_TRUE(guide.holds("card_taken mc.face@2"));
}

// The lights over the cockpit door say which cells are in, beside the panel that takes them: once the panel
// has settled, the light of the cell just placed must have stopped blinking.
TEST_F(Level6, DoorLightHoldsSteadyByTheTimeItsCellHasSettled) {
    guide.startFrom({{"lastFrame", 8}, {"array", List{4, 5}}});
    guide.run("use 4; tap cells.w1");
    EXPECT_TRUE(guide.holds("black_hitted dd5.c1@ss !dd5.c2@ss"));
    guide.run("use 5; tap cells.w1");
    EXPECT_TRUE(guide.holds("dd5.c1@ss dd5.c2@ss !dd5.c3@ss"));
}

// The planter's screen plays the flowers' order one by one, and once it has been watched keeps it at rest.
TEST_F(Level6, PlanterKeepsTheFlowersOrderOnceWatched) {
    guide.startFrom({{"circuit_done", true}});
    guide.run("tap m2");
    EXPECT_TRUE(guide.holds("!plant_seen2 kept@1"));
    guide.run("now wait 4000");
    EXPECT_TRUE(guide.holds("plant_seen2 kept@2")) << "all three flowers are on the log";
    guide.run("now wait 3000");
    EXPECT_TRUE(guide.holds("kept@2")) << "and stay there as the loop starts over";
    guide.run("tap cls; tap m2");
    EXPECT_TRUE(guide.holds("kept@2"));
}

TEST_F(Level6, StuckPinWorksLooseATapAtATimeAndStartsOverAtTheNextShowing) {
    guide.startFrom({{"lastFrame", 8}});
    guide.run("tap m2");
    // Measures anew at each call, since the clip moves in between. Each of the two taps must bring
    // y down by more than 5, and a new showing must put it back where it was.
    const auto top = [&] { return player.clip("mc.w1").bounds().y; };
    const double atRest = top();
    guide.run("tap mc.w1");
    const double afterOne = top();
    guide.run("tap mc.w1");
    EXPECT_LT(afterOne, atRest - 5);
    EXPECT_LT(top(), afterOne - 5);
    guide.run("tap cls; tap m2");
    EXPECT_DOUBLE_EQ(top(), atRest);
    EXPECT_FALSE(guide.holds("handle_taken"));
}

TEST(Level6Desk, DotsViewLightsTheChartLampOnlyWithTheCartridgeIn) {
    // Each pass has a player and guide of its own, so the second starts without traces of the
    // first.
    for (const bool fitted : {false, true}) {
        Player player;
        Guide guide{player, 6};
        guide.startFrom(
            {{"lastFrame", 6}, {"mist_gone", true}, {"cod_taken", fitted}, {"cod_hitted", fitted}});
        guide.run("tap m3; tap dots.w1");
        EXPECT_TRUE(guide.holds(fitted ? "mc.cc@2" : "mc.cc@1")) << fitted;
        guide.run("tap dds");
        EXPECT_TRUE(guide.holds(fitted ? "mc.cc@2 ?cls" : "mc.cc@1 ?cls")) << fitted;
    }
}

// So that a page's highlights are decoded before the arrow turns to it.
TEST(Level6Views, TheTabletsPagesTellTheFrameThatTheirHighlightsComeOn) {
    Player player;
    Guide guide{player, 6};
    guide.startFrom({{"array", List{static_cast<int>(level6::Item::tablet)}}});
    guide.run("examine " + std::to_string(static_cast<int>(level6::Item::tablet)));
    Clip& pages = player.clip("red.panel.rr");
    std::vector<const Symbol*> highlights;
    for (int k = 1; k <= 4; ++k)
        highlights.push_back(player.stage().art().find(numbered("level6/highlight", k)));
    int seen = 0;
    for (int page = 2; page <= pages.totalFrames(); ++page) {
        std::map<const Symbol*, int> told;
        // Asked before the tap, because the answer is a prediction about the page still to come;
        // player.tap then turns to that page, and the frames are compared before settle lets them
        // run on.
        for (const Symbol* highlight : highlights) told[highlight] = pages.arrivalFrame(*highlight);
        player.tap("red.panel.s2");
        ASSERT_EQ(pages.currentFrame(), page);
        pages.forEach([&](const Clip& clip) {
            if (!told.contains(&clip.symbol())) return;
            EXPECT_EQ(clip.currentFrame(), told[&clip.symbol()]) << clip.path();
            ++seen;
        });
        player.settle();
    }
    // Without this the test would pass even if no highlight appeared, since the comparison above
    // is skipped for clips of other symbols.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace sevenlock
