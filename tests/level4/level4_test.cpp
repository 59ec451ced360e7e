#include "support/lock_cases.h"

namespace sevenlock {
namespace {

class Level4 : public testing::Test {
protected:
    Player player;
    Guide guide{player, 4};
};

/// Turns four dials from 1 to these numbers.
std::string dials(const std::vector<int>& numbers) {
    std::string taps = "settle";
    for (int dial = 1; const int number : numbers) {
        for (int at = 1; at < number; ++at) taps += "; tap dc.d" + std::to_string(dial);
        ++dial;
    }
    return taps;
}

// clang-format off
TEST(Level4Locks, OpenOnlyToTheirAnswerAfterTheirClue) {
    checkLocks(4, {
        {"puzzlesolved1", {}, {"open8"}, "tap dor.d11", dials({8, 12, 3, 9}), dials({7, 12, 3, 9})},
        // Thirteen would come round to 4 on a dial that wrapped.
        {"puzzlesolved2", {}, {"open15", "open16"}, "tap dor.d2", dials({13, 9, 2, 7}), dials({4, 9, 2, 7})},
        {"puzzlesolved3", {}, {"tool_hitted"}, "in f1; tap dor.d1", dials({2, 5, 9, 3}), dials({3, 9, 5, 2})},
        {"puzzlesolved4", {}, {"gan1_hitted", "gan2_hitted", "gan3_hitted", "gan4_hitted"}, "in f2; tap dor.d1",
         dials({2, 6, 2, 4}), dials({2, 6, 1, 4})},
        {"puzzlesolved5", {}, {"bowl_hitted", "lence_hitted"}, "tap dor.d8", dials({3, 1, 2, 3}), dials({3, 1, 2, 4})},
        {"puzzlesolved6", {}, {"open12"}, "in f2; tap dor.d3; each 6 3 2 1 4 5 6 3 2 1 4 5: tap dc.m{}",
         "tap dc.m2", "tap dc.m6"},
        {"puzzlesolved7", {}, {"rol_hitted"}, "in f2; tap dor.d4", dials({9, 3, 6, 7}), dials({9, 3, 5, 7})},
        // The maze by its shortest way; the last push is the answer.
        {"puzzlesolved8", {}, {"puzzlesolved9"},
         "in f2; tap dor.d2; each 2 1 2 3 3 3 3 4 4 3 4 3 2 3 2 1 2 3 2 1 1 2 2 1 1 2 2 1 4 1 4 4 4 1 1 1 4 4 "
         "3 2 2 2 3 2 2 3 3 3 3 4 4 3 4 3 3: tap dc.r{}",
         "tap dc.r1", "tap dc.r3"},
        {"puzzlesolved8", {}, {"puzzlesolved9"}, "in f2; tap dor.d2", "tap dc.r2", "try tap dc.skp"},
        // The last pattern does not mind cell 13, but does mind cell 2.
        {"puzzlesolved9", {{"lastFrame", 9}}, {"pen_hitted"}, "tap dor.d1; each 1 3 7 11 13 2 6 7 8 12: tap dc.d{}",
         "each 2 4 5 7 9 10: tap dc.d{}", "each 13 4 5 7 9 10: tap dc.d{}"},
        // One tap only lifts a glass.
        {"puzzlesolved10", {}, {"open6"}, "tap dor.d3; each 1 3 3 4: tap dc.m{} x2",
         "each 2 3: tap dc.m{}", "each 2 3: tap dc.m{} x2"},
        {"open9", {{"lastFrame", 8}, {"gear_hitted", true}}, {"key3_hitted", "open11", "pend_hitted"}, "tap dor.d2",
         "tap at dc", "now try tap mc1"},
        {"tool_hitted", {{"array", List{3}}}, {"bal2_hitted"}, "in f2", "tap boiler.mc1", "use 3; tap boiler.mc1"},
        {"gear_hitted", {{"lastFrame", 8}, {"array", List{10}}}, {"key3_hitted"}, "tap dor.d2",
         "tap dc.mc1", "use 10; tap dc.mc1"},
    });
}
// clang-format on

TEST(Level4Locks, TakeNoInputInThePauseBeforeTheirReveal) {
    struct Case {
        std::string open;
        SlotData gates;
        std::vector<int> answer;
        std::string control;  ///< What the player could otherwise tap in the pause.
    };
    const std::vector<Case> cases{
        {"tap dor.d11", {{"open8", true}}, {7, 12, 3, 9}, "Down_btn"},
        {"tap dor.d2", {{"open15", true}, {"open16", true}}, {4, 9, 2, 7}, "Down_btn"},
        {"in f1; tap dor.d1", {{"tool_hitted", true}}, {3, 9, 5, 2}, "Left_btn"},
        {"in f2; tap dor.d1",
         {{"gan1_hitted", true}, {"gan2_hitted", true}, {"gan3_hitted", true}, {"gan4_hitted", true}},
         {2, 6, 1, 4},
         "Down_btn"},
        {"tap dor.d8", {{"bowl_hitted", true}, {"lence_hitted", true}}, {3, 1, 2, 4}, "Down_btn"},
        {"in f2; tap dor.d4", {{"rol_hitted", true}}, {9, 3, 5, 7}, "Down_btn"},
    };
    for (const Case& lock : cases) {
        Player player;
        Guide guide{player, 4};
        guide.startFrom(lock.gates);
        // All but the last tap, which then solves it.
        std::vector<int> shy = lock.answer;
        --shy.back();
        guide.run(lock.open + "; " + dials(shy));
        guide.run("now tap dc.d4; now wait 100");
        EXPECT_TRUE(guide.holds("!?" + lock.control)) << lock.open;
        guide.run("settle");
        EXPECT_TRUE(guide.holds("?" + lock.control)) << lock.open;
    }
}

TEST_F(Level4, SavesEveryKey) {
    guide.start();
    EXPECT_EQ(player.level().snapshot().size(), 116U);
}

TEST_F(Level4, DoorsAreShieldedUntilACloseUpHasShrunkAway) {
    guide.start();
    guide.run("tap dor.d4; tap at r2; now tap Down_btn; now wait 250; now tap at r3; settle");
    EXPECT_TRUE(guide.holds("label=main !HitClip ?dor.d4"));
}

TEST_F(Level4, BackingOutOfTheLastSwapLeavesTheGateOpen) {
    guide.startFrom({{"open6", true}});
    guide.run("tap dor.d3; each 1 3 3 4 2: tap dc.m{} x2");
    guide.run("tap dc.m3; now tap dc.m3; now wait 400; now tap Down_btn; settle; wait 2000");
    EXPECT_TRUE(guide.holds("?dor.d3"));
}

TEST_F(Level4, BothControlsOfTheStairsLeadToALiveCellar) {
    guide.startFrom(
        {{"key_hitted", true}, {"key3_taken", true}, {"array", List{19}}, {"MArr1", List{std::string()}}});
    for (const std::string control : {"mc", "mn"}) {
        guide.run("in main; tap " + control + "; wait 500");
        EXPECT_TRUE(guide.holds("label=f7 ?dor.d1")) << control;
    }
}

TEST_F(Level4, SavedWhileTheWinchTurnsContinuesIntoTheEscape) {
    guide.start();
    guide.playUntil("open9");
    player.run("background \n kill \n continue 4 \n wait 8000");
    EXPECT_TRUE(guide.holds("label=finalpages"));
}

TEST_F(Level4, SolvedLocksRetireTheirClues) {
    guide.start();
    guide.playThrough("take the gear");
    EXPECT_TRUE(guide.holds("!MArr6~1 !MArr6~2 !MArr6~3 !MArr4~3 !array~7 !array~9 !array~11"));
}

// A close-up forgets a lit lamp and a read book, but the screen must not: the room keeps the lamp lit, and
// the owl tiles stop asking for the book once it has been read. Likewise the cards that ask for a step.
TEST(Level4Screen, ShowsWhatHasBeenDone) {
    for (const bool done : {false, true}) {
        Player lampRoom;
        Guide lamps(lampRoom, 4);
        lamps.startFrom({{"lastFrame", 9}, {"open15", done}});
        EXPECT_EQ(lamps.holds("r1@29 r2@1"), done);
        lamps.run("tap dor.d2");
        EXPECT_TRUE(lamps.holds("dc.r1@1")) << "the close-up lights it afresh";

        Player boilerRoom;
        Guide tiles(boilerRoom, 4);
        tiles.startFrom({{"lastFrame", 6}, {"open12", done}});
        tiles.run("tap dor.d3");
        EXPECT_EQ(boilerRoom.clip("dc.note").visible(), !done);

        // The maze says why its beds are missing until the green board is solved, then offers the skip.
        Player mazeRoom;
        Guide maze(mazeRoom, 4);
        maze.startFrom({{"lastFrame", 6}, {"puzzlesolved9", done}});
        maze.run("tap dor.d2");
        EXPECT_TRUE(maze.holds(done ? "dc.bed_note@2" : "dc.bed_note@1"));
        EXPECT_EQ(mazeRoom.clip("dc.skp").visible(), done);
        EXPECT_EQ(mazeRoom.clip("dc.beds").visible(), done);

        // A card that asks for a step stops asking once it is taken, and says what comes next.
        Player boardRoom;
        Guide board(boardRoom, 4);
        board.startFrom({{"lastFrame", 9}, {"pen_hitted", done}});
        board.run("tap dor.d1");
        EXPECT_EQ(boardRoom.clip("dc.ink_ask").visible(), !done);
        EXPECT_EQ(boardRoom.clip("dc.ink_done").visible(), done);

        Player boiler;
        Guide fire(boiler, 4);
        fire.startFrom({{"lastFrame", 6}, {"bal2_hitted", done}});
        EXPECT_EQ(boiler.clip("boiler.no_fire").visible(), !done);
        EXPECT_EQ(boiler.clip("boiler.wants_wrench").visible(), done);
    }
}

}  // namespace
}  // namespace sevenlock
