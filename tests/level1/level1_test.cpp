/*
 * Plays level 1 through commands and checks what the play leaves behind: flags, held items, clip
 * frames and the room on show. GoogleTest builds a new Player, and a Guide bound to it, for each
 * fixture test. Such a test sets the scene with start, startFrom or part of the walkthrough, sends
 * its commands through run, then reads the outcome through holds or from the player's level. The
 * lock table needs no fixture: checkLocks gets the level number and the rows.
 */
#include <gmock/gmock.h>

#include "levels/patterns/room_mirror.h"
#include "support/lock_cases.h"

namespace sevenlock {
namespace {

class Level1 : public testing::Test {
protected:
    Player player;
    Guide guide{player, 1};
};

// clang-format off
TEST(Level1Locks, OpenOnlyToTheirAnswerAfterTheirClue) {
    // A row gives the flag to be set, the starting state, the clues, the way to the lock, a wrong
    // answer and the right one. The way may already hold part of the answer: for num_5214_used it
    // taps d2 twice and d3 once, and the right answer adds five on d1 and four on d4, making 5214
    // from counters at 0.
    checkLocks(1, {
        {"blocks_used", {}, {"blocks_seen"}, "tap m2\n each 1 3 5 8 9 11: tap dc.p{} x3\n each 4 6 7 10: tap dc.p{} x2",
         "tap dc.p2",
         "tap dc.p2 x2"},
        // Fifteen taps would come round to 5 on a wheel that wrapped.
        {"num_5214_used", {}, {"num_5214_seen"}, "in f1; tap m6; tap dc.d2 x2; tap dc.d3",
         "tap dc.d1 x15; tap dc.d4 x4",
         "tap dc.d1 x5; tap dc.d4 x4"},
        {"num_31642_used", {}, {"num_31642_seen"}, "in f1; tap m5; tap dc.d1 x3; tap dc.d2; tap dc.d3 x6; tap dc.d4 x4",
         "tap dc.d5",
         "tap dc.d5 x2"},
        // These counters do wrap.
        {"num_7158_used", {}, {"num_7158_seen"}, "in f2; tap m10; tap dc.d2 x11; tap dc.d3 x5; tap dc.d4 x8",
         "tap dc.d1 x6",
         "tap dc.d1 x7"},
        {"aero_used", {}, {"aero_seen"}, "in f1; tap m3",
         "tap dc.d1 x2; tap dc.d2 x4; tap dc.d3 x5; tap dc.d4 x2",
         "tap dc.d4 x2; tap dc.d2 x4; tap dc.d3 x5; tap dc.d1"},
        // The press that breaks the sequence does not begin the next one.
        {"dir_used", {{"all_ball_hitted", true}}, {"dir_seen"}, "tap m1",
         "each 1 1 2 2 1 2 1: tap dc.m{}",
         "each 1 1 1 2 2 1 2 1: tap dc.m{}"},
        {"rotaion_solved", {}, {}, "in f2; tap m11; tap dc.r1 x2; tap dc.r2 x3; tap dc.r3; tap dc.r5",
         "tap dc.r4; tap dc.r6 x3",
         "tap dc.r6 x3"},
        {"circle_solved", {}, {}, "in f2; tap m9; tap dc.r1 x10; tap dc.r3",
         "tap dc.r2 x3",
         "tap dc.r2 x7"},
        {"password_used", {{"array", List{2}}, {"laptop_Clicked", true}}, {"password_seen"}, "examine 2",
         "type xbrondalwicke; tap at panel.fg",
         "type BrondalWicke; tap at panel.fg"},
        {"colors_used", {{"array", List{11}}}, {"colors_seen"},
         "examine 11; tap panel.d2 x4; tap panel.d4 x2; tap panel.d5 x5",
         "tap panel.d1 x7; tap panel.d6 x3",
         "tap panel.d1; tap panel.d6 x3"},
        {"all_blue_hitted", {{"array", List{15, 3}}, {"IconCount", 4}, {"IconCount1", 4}, {"ball_taken1", true},
                             {"ball_taken2", true}, {"ball_taken3", true}, {"ball_taken4", true},
                             {"blue_taken1", true}, {"blue_taken2", true}, {"blue_taken3", true},
                             {"blue_taken4", true}}, {}, "in f1; tap m7",
         "use 3; tap dc.w1 x4",
         "use 15; tap dc.w1 x4"},
    });
}
// clang-format on

TEST_F(Level1, SavesEveryKey) {
    guide.start();
    // The count is exact, so adding or dropping a saved key has to change this number too.
    EXPECT_EQ(player.level().snapshot().size(), 107U);
}

// Each key is a save on a phone, and twelve of them come within one frame.
TEST_F(Level1, TypingThePasswordWritesTheGameOnlyWhenItChanged) {
    guide.start();
    guide.playUpTo("type the password");
    guide.run("examine 2; tap panel.w1");
    // Read after the field is tapped, so that writes made by opening the view are not charged to
    // the typing. Both limits below count from here.
    const int written = player.memory().writes;
    player.type("brondalwicke");
    EXPECT_LE(player.memory().writes, written + 1);
    guide.run("tap panel.fg");
    EXPECT_TRUE(guide.holds("password_used"));
    player.keyBack();
    EXPECT_LE(player.memory().writes, written + 2) << "logging in is a change";
}

TEST_F(Level1, EmptiedStackFillsNoFurtherSocket) {
    guide.startFrom({{"array", List{15}}, {"IconCount1", 1}, {"blue_taken1", true}});
    // The stack holds one gem and the socket is tapped twice. The first tap takes IconCount1 from
    // 1 to 0 and item 15 out of the strip; the second must then leave blue_hitted2 unset.
    guide.run("in f1; tap m7; use 15; tap dc.w1 x2");
    EXPECT_TRUE(guide.holds("blue_hitted1 !blue_hitted2 IconCount1=0 !array~15"));
}

TEST_F(Level1, PickUpSavesTheWholeGame) {
    guide.start();
    guide.playThrough("take the phone");
    guide.run("tap m4; use 16; tap scanner.w2; in f1; tap cup_spot.s2");
    // No background step comes before the kill, so the continued game has only what the play
    // itself had already written.
    player.run("kill \n continue 1");
    EXPECT_TRUE(guide.holds("mobile_hitted !array~16 cup_taken array~8 IconCount1=2"));
}

// The first cut only puts the knife down: its slot stays lit, as after any press in the strip. The second
// takes it out of the strip, and nothing is left lit.
TEST_F(Level1, KnifeCutsLeaveItsSlotUntilTheKnifeIsGone) {
    guide.startFrom({{"array", List{4, 1}}});
    guide.run("in f1; tap m8; use 4; tap dc.w1");
    // The strip holds 4, then 1, so nn0 is the knife's slot: md4 is back on frame 1 while nn0
    // stays on 2.
    EXPECT_TRUE(guide.holds("knife_hitted2 md4@1 nn0@2 array~4"));
    guide.run("back; examine 1; use 4; tap panel.w1");
    EXPECT_TRUE(guide.holds("knife_hitted1 !array~4 nn0@1 nn1@1"));
}

// The frames of the bag's cord in the bag's picture in the strip: 1 shows the cord, 2 shows it cut.
std::vector<int> cordFrames(const Player& player) {
    std::vector<int> frames;
    player.level().itemClip(1).forEach([&](Clip& clip) {
        // Picked by type rather than by name. Returning a list lets the tests also assert that the
        // picture has exactly one such clip.
        if (dynamic_cast<RoomMirror*>(&clip) != nullptr) frames.push_back(clip.currentFrame());
    });
    return frames;
}

TEST_F(Level1, BagInTheStripLosesItsCordToTheKnife) {
    guide.startFrom({{"array", List{4, 1}}});
    EXPECT_THAT(cordFrames(player), testing::ElementsAre(1));
    guide.run("examine 1; use 4; tap panel.w1");
    EXPECT_THAT(cordFrames(player), testing::ElementsAre(2));
}

TEST_F(Level1, BagInTheStripOfASavedGameShowsItsCordCut) {
    guide.startFrom({{"array", List{1}}, {"knife_hitted1", true}, {"knife_hitted2", true}});
    // No knife is used here, so the cut cord has to come from the saved flags alone.
    EXPECT_THAT(cordFrames(player), testing::ElementsAre(2));
}

TEST_F(Level1, ParachuteTakenLastInTheBayEndsTheLevel) {
    guide.startFrom({{"lastFrame", 6}, {"array", List{11}}, {"colors_used", true}, {"card_hitted", true}});
    guide.run("examine 11; tap panel.s2");
    EXPECT_TRUE(guide.holds("label=finalpages"));
}

// So that their views are decoded ahead: of those, only the items in the strip's window count.
TEST_F(Level1, EveryHeldItemWithAViewLeadsToItUntilItIsUsedUp) {
    const auto leadOf = [&](int item) {
        for (const Clip::Way& way : player.level().itemClip(item).ways()) {
            if (way.from == 0) return way.to;
        }
        // An item without a way from 0 gets a default View, which must not match the panel's
        // timeline in the filter below.
        return Clip::View{};
    };
    const auto leading = [&](const std::vector<int>& items) {
        std::vector<int> found;
        for (const int item : items) {
            if (leadOf(item).timeline == &player.clip("panel").symbol()) found.push_back(item);
        }
        return found;
    };
    using testing::ElementsAre;
    // The handbag, the laptop, the suitcase and the cup, the newest first.
    guide.startFrom({{"array", List{7, 2, 11, 8}}});
    EXPECT_THAT(leading({7, 2, 11, 8}), ElementsAre(7, 2, 11, 8));
    // Taken before the view opens, to prove that the lead names the very frame the panel then
    // shows.
    const int view = leadOf(2).frame;
    guide.run("examine 2");
    EXPECT_EQ(player.clip("panel").currentFrame(), view);

    guide.run("back; in main; tap pack_spot.s1");
    const int pack = player.level().heldItems.front();
    EXPECT_THAT(leading({pack, 7, 2, 11, 8}), ElementsAre(pack, 7, 2, 11, 8));
    guide.run("tap gem_spot.pt");
    EXPECT_TRUE(guide.holds("array~15"));
    EXPECT_THAT(leading({15}), ElementsAre()) << "a gem has no view";

    player.level().removeFromStrip(7);
    EXPECT_THAT(leading({7}), ElementsAre()) << "what is used up leads nowhere";
}

TEST_F(Level1, NothingElseIsPickedUpDuringAViewsFlight) {
    guide.startFrom({{"array", List{7}}, {"handbag_clicked", true}});
    // The now steps follow on without settling, so the second tap lands while the first item is
    // still in flight. The first pick-up must still finish, trading 7 for 6, and the second must
    // be refused.
    guide.run("examine 7; now tap panel.s2; now wait 700; now tap at pack_spot.s1; settle");
    EXPECT_TRUE(guide.holds("array~6 !array~7 !pack_taken"));
}

TEST_F(Level1, ScanEndsEvenIfThePlayerStepsBack) {
    guide.startFrom({{"mobile_hitted", true}});
    guide.run("tap m4; tap mask_mc; tap Down_btn; tap m4; tap mask_mc; now tap 320 360; tap Down_btn");
    // Stepping back cuts the view short but not the scan; the clues count as seen only when m4 is
    // opened again.
    EXPECT_TRUE(guide.holds("scanned !dir_seen"));
    guide.run("tap m4");
    EXPECT_TRUE(guide.holds("dir_seen num_31642_seen"));
}

TEST_F(Level1, OpenClueBookHoldsViewsAndTheWayBack) {
    guide.startFrom({{"lastFrame", 5}, {"array", List{13}}});
    guide.run("tap book.cc; tap md13; tap next_bg");
    // With the book open, neither the strip item nor next_bg may respond. Once ftn is tapped, the
    // same tap on md13 counts.
    EXPECT_TRUE(guide.holds("!num_7158_seen label=f1"));
    guide.run("tap ftn; tap md13");
    EXPECT_TRUE(guide.holds("num_7158_seen"));
}

}  // namespace
}  // namespace sevenlock
