#include "support/lock_cases.h"

namespace sevenlock {
namespace {

class Level3 : public testing::Test {
protected:
    Player player;
    Guide guide{player, 3};
};

const std::string goodPair = "await view.man@s3; now tap view.d1; await view.man@ss; now tap view.d2";

std::string placing(std::initializer_list<int> pieces) {
    std::string commands = "settle";
    for (const int k : pieces) commands += "; drag " + numbered("view.m", k) + " to " + numbered("view.f", k);
    return commands;
}

// clang-format off
TEST(Level3Locks, OpenOnlyToTheirAnswerAfterTheirClue) {
    checkLocks(3, {
        // The wrong answer's seventh press comes on the other button's figure.
        {"puzzlesolved1", {}, {"open2"}, "in f1; tap dor.d3; tap view.mc",
         "repeat 3: " + goodPair + "\n await view.man@s2; tap view.d1 \n" + goodPair,
         "repeat 4: " + goodPair},
        {"puzzlesolved2", {{"All_span", true}}, {"open8"}, "in f1; tap dor.d4",
         "tap view.d1; tap view.d2 x2; tap view.d3",
         "tap view.d1 x2; tap view.d2; tap view.d3"},
        {"puzzlesolved3", {{"array", List{8}}}, {"open14"}, "examine 8; tap panel.mc",
         "tap panel.d2; tap panel.d1 x4; tap panel.d3 x2; tap panel.d4",
         "tap panel.d1 x4; tap panel.d3 x2; tap panel.d4"},
        // Seven taps would come round to 2 on a dial that wrapped.
        {"puzzlesolved4", {{"array", List{12}}}, {"open15"}, "in f1; use 12; tap wall_panel.mc; tap dor.d10; tap view.mc",
         "tap view.d1 x7; tap view.d2 x2; tap view.d3 x5",
         "tap view.d1; tap view.d2 x2; tap view.d3 x5"},
        {"puzzlesolved5", {}, {"open17"}, "in f2; tap dor.d7; tap view.mc",
         placing({2, 4, 3, 1}),
         placing({2, 4, 1, 3})},
        // Two swaps would do if tiles that are not neighbours could change places.
        {"puzzlesolved6", {}, {}, "in f1; tap dor.d7",
         "tap view.m1; tap view.m4; tap view.m3; tap view.m4",
         "each 3 4 2 3 1 2 2 3: tap view.m{}"},
        {"puzzlesolved11", {{"A16_hitted", true}}, {"open20", "open21"}, "in f1; tap dor.d6",
         "tap view.a1 x9; tap view.a2 x5",
         "tap view.a1 x8; tap view.a2 x4"},
        // A wide pull sends the ball between two targets; it comes back for the next throw.
        {"puzzlesolved14", {}, {}, "in f2; tap dor.d8; tap view.ball",
         "press view.ball; move 340 303; release",
         "press view.ball; move 340 303; release; drag view.ball by 30 30"},
        // The right answer is one swipe, far past the mark.
        {"puzzlesolved16", {{"A22_hitted", true}, {"red1_taken", true}}, {}, "tap dor.d9",
         "drag view.mc1 by 60 0; drag view.mc1 by -150 0",
         "press view.mc1; move 100 300; release"},
    });
}
// clang-format on

TEST_F(Level3, SavesEveryKey) {
    guide.start();
    EXPECT_EQ(player.level().snapshot().size(), 153U);
}

TEST_F(Level3, StackedItemIsInTheStripWhileAPartIsHeld) {
    guide.startFrom({{"A9_hitted", true}});
    guide.run("tap dor.d4; tap view.pt1; back; tap jug_spot.pt1; tap dor.d4; tap view.pt3");
    EXPECT_EQ(player.level().heldItems, (std::vector{3, 14}))
        << "a further part does not move it to the head";
    EXPECT_EQ(player.level().itemClip(14).child("gtxt").text(), "2");

    guide.run("in f2; tap dor.d5; use 14; tap view.mc; use 14; tap view.mc1");
    EXPECT_TRUE(guide.holds("rocketCount=0 !array~14"));
    guide.run("in main; tap dor.d4; tap view.pt2");
    EXPECT_EQ(player.level().heldItems, (std::vector{14, 3}));
}

TEST_F(Level3, ClueRetiredWhileOpenLeavesTheRoomAliveAfterContinue) {
    guide.startFrom({{"lastFrame", 5}, {"A6_hitted", true}, {"array", List{8}}});
    guide.run(
        "tap dor.d2; tap view.but x4; tap md8; tap panel.mc; tap panel.d1 x4; tap panel.d3 x2; tap panel.d4");
    EXPECT_TRUE(guide.holds("puzzlesolved3 TopCount=0 !HitClip"));
    player.run("background \n kill \n continue 3");
    EXPECT_TRUE(guide.holds("!?dor.d2 ?dor.d1 ?Right_btn"));
}

TEST_F(Level3, LeavingInMidFlightOrMidDragLeavesTheGateOpen) {
    guide.startFrom({{"lastFrame", 6}});
    guide.run(
        "tap dor.d8; press view.ball; move 440 345; now release; now wait 200; tap Down_btn; wait 2000");
    EXPECT_TRUE(guide.holds("!puzzlesolved14 ?dor.d8"));
    guide.run("tap dor.d2; press view.mc; now move 700 140; now release; tap Down_btn");
    EXPECT_TRUE(guide.holds("?dor.d2"));
}

// The attic's first handle comes to the finger as it is pressed; the workshop's waits for it to move.
TEST(Level3Sliders, OnlyTheAtticHandleJumpsToThePress) {
    struct Case {
        int room;
        int hotspot;
        double offset;
        bool jumps;
    };
    for (const auto& [room, hotspot, offset, jumps] :
         {Case{6, 2, 12, true}, Case{6, 2, -12, false}, Case{4, 9, 12, false}}) {
        Player player;
        Guide guide(player, 3);
        guide.startFrom({{"lastFrame", room}});
        guide.run(numbered("tap dor.d", hotspot));
        const Clip& handle = player.clip("view.mc");
        const double start = handle.x();
        const Point middle = player.pointOn("view.mc");
        player.press({middle.x + offset, middle.y});
        EXPECT_EQ(handle.x() > start, jumps) << "room " << room << ", " << offset;
        EXPECT_GE(handle.x(), start) << "room " << room << ", " << offset;
        player.release({middle.x + offset, middle.y});
    }
}

TEST_F(Level3, SorterStartsAfreshWhenItsInnerViewIsReopened) {
    guide.startFrom({{"lastFrame", 6}, {"open17", true}, {"array", List{16}}});
    guide.run("tap dor.d7; tap view.mc; " + placing({1, 2, 3, 4}) + "; tap view.Down_btn");
    EXPECT_TRUE(guide.holds("TopCount=7 ?dor3.Down_btn"));
    guide.run("tap view.mc; drag view.m2 by -60 0; " + placing({2, 4, 1, 3}));
    EXPECT_TRUE(guide.holds("puzzlesolved5 !array~16 ?dor3.Down_btn"));
}

TEST_F(Level3, HatchLeadsToTheAtticAndKeepsTheSelection) {
    guide.startFrom({{"lastFrame", 5}, {"puzzlesolved1", true}, {"array", List{5}}});
    guide.run("use 5; tap m3.arr");
    EXPECT_TRUE(guide.holds("label=f2 md5@2"));
    guide.run("tap Left_btn");
    EXPECT_TRUE(guide.holds("md5@2"));
    guide.run("tap Right_btn");
    EXPECT_TRUE(guide.holds("label=f2 md5@1"));
}

// Every press on the hatch shows something: its button sinks, a press that does not count flashes the light,
// and until the leaflet has been read a card asks for it.
TEST(Level3Hatch, AnswersEveryPress) {
    for (const bool read : {false, true}) {
        Player player;
        Guide guide(player, 3);
        guide.startFrom({{"lastFrame", 5}, {"open2", read}});
        guide.run("tap dor.d3; tap view.mc");
        EXPECT_EQ(player.clip("view.tip").visible(), !read);
        EXPECT_EQ(player.clip("view.dd").visible(), read);

        guide.run("await view.man@s1; now tap view.d1");
        EXPECT_TRUE(guide.holds("view.d1@2")) << read;
        EXPECT_EQ(guide.holds("view.s1@2 view.buzz@1"), read) << "a good press lights a lamp";
        EXPECT_EQ(guide.holds("view.s1@1 view.buzz@2"), !read) << "a dead one flashes";

        guide.run("settle; await view.man@s3; now tap view.d1");
        EXPECT_TRUE(guide.holds("view.s1@1 view.buzz@2")) << "the same button twice flashes, read " << read;
    }
}

// Half a second after a wrong press the indicator starts again. Gone by then, it is let be; the gate opens.
TEST_F(Level3, HatchOutlivesItsIndicator) {
    guide.startFrom({{"lastFrame", 5}, {"open2", true}});
    guide.run("tap dor.d3; tap view.mc; await view.man@s1; now tap view.d2");
    ASSERT_FALSE(guide.holds("?view.d1"));
    player.stage().handle([&] { player.clip("view.man").remove(); });
    player.wait(600ms);
    EXPECT_TRUE(guide.holds("?view.d1 !puzzlesolved1"));
}

TEST_F(Level3, OrganGivesItsKeyOnceAndBeforeTheCasket) {
    guide.startFrom({{"lastFrame", 6}, {"open12", true}});
    guide.run("tap dor.d9");
    EXPECT_FALSE(guide.holds("?view.pt1"));
    // The key lies across the casket's lid: a press on the casket takes nothing while the key is there.
    guide.run("tap at view.pt1");
    EXPECT_TRUE(player.level().heldItems.empty());
    guide.run("tap view.pt2; tap view.pt1");
    EXPECT_EQ(player.level().heldItems, (std::vector{8, 9}));
}

// What was opened or fired in a close-up stays so in the room, before the lock that it serves is solved.
TEST(Level3Rooms, ShowWhatWasDoneInTheirCloseUps) {
    struct Case {
        int room;
        std::string flag;
        std::string shows;
    };
    for (const auto& [room, flag, shows] : {Case{6, "open15", "m5@3"}, Case{4, "open8", "m2@3"}}) {
        for (const bool done : {false, true}) {
            Player player;
            Guide guide(player, 3);
            guide.startFrom({{"lastFrame", room}, {flag, done}});
            EXPECT_EQ(guide.holds(shows), done) << flag;
        }
    }
    Player player;
    Guide guide(player, 3);
    guide.startFrom({{"lastFrame", 4}, {"A5_hitted", true}});
    EXPECT_TRUE(player.clip("m6.key").visible()) << "the doll's house, unlocked";
    EXPECT_FALSE(player.clip("m6.pane").visible());

    // The penny machine, coin in: its flap stays down over the cog until the close-up has handed the cog
    // over.
    for (const bool taken : {false, true}) {
        Player machine;
        Guide coinIn(machine, 3);
        coinIn.startFrom({{"lastFrame", 4},
                          {"A12_hitted", true},
                          {"A17_taken", taken},
                          {"array", taken ? List{19} : List{}}});
        EXPECT_TRUE(coinIn.holds("m5@3"));
        EXPECT_EQ(machine.clip("m5.lid").visible(), !taken);
    }
}

TEST_F(Level3, EveryTagOpensItsOwnNote) {
    guide.start();
    const auto read = [&](const std::string& room, std::initializer_list<int> pages) {
        guide.run("in " + room);
        for (const int page : pages) {
            guide.run("tap " + numbered("note", page) + ".mc");
            EXPECT_TRUE(guide.holds(numbered("panel1@", page)));
            guide.run("tap panel1.close");
        }
    };
    read("main", {2, 3, 4, 5});
    read("f1", {6, 7, 8, 9, 10, 11, 12, 13, 14});
    read("f2", {15, 16, 17, 18, 19, 20, 24});
}

TEST(Level3Notes, TheCasketAndTheEggCarryTagsOfTheirOwn) {
    for (const auto& [item, page] : {std::pair{8, 21}, std::pair{21, 22}}) {
        Player player;
        Guide guide(player, 3);
        guide.startFrom({{"array", List{item}}});
        guide.run("examine " + std::to_string(item) + "; tap " + numbered("note", page) + ".mc");
        EXPECT_TRUE(guide.holds(numbered("panel1@", page))) << item;
        guide.run("tap panel1.close");
        EXPECT_TRUE(guide.holds(numbered("panel@", item == 8 ? 4 : 6))) << "the item's view stays open";
    }
}

}  // namespace
}  // namespace sevenlock
