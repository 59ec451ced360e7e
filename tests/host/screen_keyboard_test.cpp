// The device's keyboard on a touch screen, over the one field that takes typing: level 1's laptop.

#include <gmock/gmock.h>

#include <algorithm>

#include "playtest/guide.h"

namespace sevenlock {
namespace {

using testing::HasSubstr;
using testing::Not;

class ScreenKeyboardTest : public testing::Test {
protected:
    /// In the lounge with the laptop opened and the envelope read.
    void resume() {
        guide.startFrom({{"array", List{2, 9}}, {"laptop_Clicked", true}, {"password_seen", true}});
    }
    /// At its password.
    void openThePassword() {
        resume();
        guide.run("examine 2");
    }

    // Null while the keyboard is away, which is how the tests tell that it has gone.
    Clip* board() const { return player.app().keyboard().board(); }
    // Needs a board, at its resting height, with nothing lying over its keys.
    bool up() const { return board() != nullptr && board()->y() == 0 && player.canReach("key_a"); }
    std::string typed() const { return player.clip("panel.txt1").text(); }
    Clip& field() const { return player.clip("panel.txt1"); }
    // Counts since the launch, so tests compare the number before and after a step.
    long keySounds() { return std::ranges::count(player.device().effects, "numtext"); }

    Player player;
    // Must stay below player, which it is built from, as members are initialised in the order they
    // are declared.
    Guide guide{player, 1};
};

TEST_F(ScreenKeyboardTest, RisesWithTheFocusAndGoesWithIt) {
    resume();
    // An open laptop alone brings no keyboard; the field has to get the focus first.
    EXPECT_EQ(board(), nullptr);
    guide.run("examine 2");
    EXPECT_TRUE(up());
    EXPECT_EQ(player.stage().focused(), &field());
    EXPECT_EQ(player.stage().typingBoard(), &board()->symbol()) << "so that its pictures are decoded ahead";

    // The done key gives up the focus along with the board, so a later press on the field can
    // bring both back.
    guide.run("tap key_done");
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(player.stage().focused(), nullptr);
    guide.run("tap panel.txt1");
    EXPECT_TRUE(up()) << "a press on the field brings it back";

    guide.run("tap panel.btn");
    EXPECT_EQ(board(), nullptr);
    guide.run("examine 2");
    EXPECT_TRUE(up());
}

TEST_F(ScreenKeyboardTest, TypesAsTheKeysOfARealOneDo) {
    openThePassword();
    const long soundsBefore = keySounds();
    guide.run("tap key_b; tap key_r; tap key_x");
    EXPECT_EQ(typed(), "brx");
    EXPECT_EQ(keySounds(), soundsBefore + 3);

    // Backspace turns "brx" into "br", and the typed ON arrives as "on".
    guide.run("tap key_backspace; type ON");
    EXPECT_EQ(typed(), "bron") << "the physical keys work beside it, lower-cased as ever";
    // Four letters and 70 more would make 74, but the field stops at 64.
    guide.run("repeat 70: now tap key_a");
    EXPECT_EQ(typed().size(), 64U) << "and the same length limit holds";
    // Only 64 of these have something to delete; the last six must do no harm on an empty field.
    guide.run("repeat 70: now tap key_backspace");
    EXPECT_EQ(typed(), "");
    guide.run("tap key_backspace");
    EXPECT_EQ(typed(), "");

    // The guide puts each listed letter in place of {}, so the whole password is entered by taps.
    guide.run("each b r o n d a l w i c k e: tap key_{}");
    EXPECT_TRUE(guide.holds("passcorrect"));
    guide.run("tap panel.fg");
    EXPECT_TRUE(guide.holds("password_used"));
    EXPECT_EQ(board(), nullptr) << "the field has gone";
}

TEST_F(ScreenKeyboardTest, KeysSoundThroughTheLevelsSwitch) {
    openThePassword();
    guide.run("tap mute_btn");
    EXPECT_EQ(board(), nullptr) << "the sound panel covers the field, so its buttons are not covered in turn";
    // Switches the effects off and closes the panel, after which the board returns by itself
    // without a new press on the field.
    guide.run("tap e_snd; tap cls");
    ASSERT_TRUE(up());
    const long soundsBefore = keySounds();
    guide.run("tap key_q");
    EXPECT_EQ(typed(), "q");
    EXPECT_EQ(keySounds(), soundsBefore);
}

TEST_F(ScreenKeyboardTest, WhatItCoversTakesNoPress) {
    openThePassword();
    // Every point of its area, gaps between the keys and its rim included, is its own.
    for (int y = 313; y < 480; y += 6) {
        for (int x = 1; x < 800; x += 6) {
            // The hit may be a key deep inside the board, so its parents are followed until the
            // board or the root is passed.
            const Clip* hit = player.stage().hitAt({double(x), double(y)});
            while (hit != nullptr && hit != board()) hit = hit->parent();
            ASSERT_EQ(hit, board()) << x << ", " << y;
        }
    }
    // The snapshot shows that the taps on the rim and in the gaps did not reach the room either,
    // which an empty field alone would not prove.
    const SlotData before = player.level().snapshot();
    guide.run("tap 400 314; tap 30 395; tap 780 395; tap 8 470");
    EXPECT_EQ(typed(), "");
    EXPECT_EQ(player.level().snapshot(), before);
    // What the player needs stays open to a press above it.
    EXPECT_EQ(player.stage().hitAt(field().bounds().centre()), &field());
    guide.run("each b r o n d a l w i c k e: tap key_{}");
    // With the password complete, the button needed next must not lie under the keyboard.
    EXPECT_TRUE(player.canReach("panel.fg"));
}

TEST_F(ScreenKeyboardTest, ADialogOverTheFieldPutsItAwayUntilItCloses) {
    openThePassword();
    guide.run("tap hm_btn");
    EXPECT_EQ(board(), nullptr);
    EXPECT_TRUE(player.canReach("hmeno_Btn"));
    // Closing the dialog gives the focus back, so the next key types without another press on the
    // field.
    guide.run("tap hmeno_Btn");
    EXPECT_TRUE(up());
    guide.run("tap key_o");
    EXPECT_EQ(typed(), "o");
}

TEST_F(ScreenKeyboardTest, ASaveAKillOrHomeAndContinueLeaveNoKeyboardOverARoom) {
    const char* ways[] = {"kill; continue 1", "tap hm_btn; tap hmeyes_Btn; continue 1",
                          "background; kill; continue 1"};
    // Called once only: each later round goes on from the game that the previous round continued.
    resume();
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        // Leaves one letter in the field, so the last check of the round can tell a fresh field
        // from a restored one.
        guide.run("examine 2; tap key_b; background; foreground");
        EXPECT_TRUE(up()) << "saving and pausing leave it as it was";
        guide.run(way);
        EXPECT_EQ(board(), nullptr);
        EXPECT_EQ(player.stage().focused(), nullptr);
        EXPECT_TRUE(guide.holds("label=main"));
        guide.run("examine 2");
        EXPECT_TRUE(up());
        // A half-typed password is not part of the save.
        EXPECT_EQ(typed(), "");
    }
}

TEST(ScreenKeyboard, Level1IsWonByTapsAloneAndItsTraceReplays) {
    Player player;
    // Plays level 1 from start to end and records every command in the trace.
    player.run("start 1\nfinish");
    const std::string trace = player.trace();
    // The leading line break limits the match to commands, so a word inside another command does
    // not count.
    EXPECT_THAT(trace, Not(HasSubstr("\ntype ")));
    EXPECT_THAT(trace, Not(HasSubstr("\nkey ")));
    // A new player has only the trace to go by, so reaching finalpages shows that the trace is
    // complete.
    Player replayed;
    replayed.run(trace);
    EXPECT_EQ(describe(replayed.value("label")), "finalpages");
}

}  // namespace
}  // namespace sevenlock
