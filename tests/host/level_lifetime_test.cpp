/*
 * Follows a level from the start-up pages through loading, play, dialogs and the next level back
 * to the menu, and checks what each step leaves behind. The fixture puts the same level behind
 * each listed slot, so the tests can compare slots without caring about content. Reachability is
 * judged through the stage's hit test, and leftovers through the stage, the music and the device's
 * record of opened pages.
 */
#include "host/host_fixture.h"

namespace sevenlock {
namespace {

using testing::ElementsAre;
using LevelLifetime = HostTest;

TEST_F(LevelLifetime, StartUpPagesLeadToTheMenuAndOpenTheirLinks) {
    run("tap 236 358; wait 2500");
    EXPECT_EQ(host().currentFrame(), Shell::splashPage);
    // The release at 0 0 lands away from the button, so the page or link must come from the press
    // alone.
    run("settle; tap more_btn; tap rateBtn; press privacy; release 0 0; press play_btn; release 0 0");
    EXPECT_EQ(host().currentFrame(), Shell::instructionsPage);
    run("tap rateBtn; press next_btns");
    EXPECT_EQ(host().currentLabel(), "main");
    EXPECT_THAT(device().opened, ElementsAre("more", "rate", "privacy", "rate"));
}

TEST_F(LevelLifetime, NothingOfTheMenuTakesATapThroughALevel) {
    // Probes the stage every 20 units, 40 by 24 points, for a hit on the menu clip or anything
    // inside it.
    const auto menuTakesATap = [this] {
        for (int x = 10; x < 800; x += 20) {
            for (int y = 10; y < 480; y += 20) {
                const Clip* hit = stage().hitAt({double(x), double(y)});
                if (hit != nullptr && hit->path().starts_with("lmc")) return true;
            }
        }
        return false;
    };
    openMenu();
    run("tap m2");
    // The level is still loading here, and the menu must already be dead.
    EXPECT_FALSE(menuTakesATap());
    finishLoading();
    run("tap play_btn; tap next_btns");
    // With its gate closed the level takes no input itself, which must not let taps fall through
    // to the menu.
    level().closeInputGate();
    EXPECT_FALSE(menuTakesATap());
    level().openInputGate();
    run("tap hm_btn; tap hmeyes_Btn");
    // Shows that the probe does find the menu when it is open, so the two negative results mean
    // something.
    EXPECT_TRUE(menuTakesATap());
}

TEST_F(LevelLifetime, DialogsBlockTheLevelBeneathThem) {
    for (const char* opening : {"tap hm_btn", "tap walk_btn", "tap mute_btn", "network off"}) {
        SCOPED_TRACE(opening);
        launch();
        run("start 2");
        run(opening);
        run("settle");
        EXPECT_FALSE(canTap("hm_btn"));
        EXPECT_FALSE(canTap("Right_btn"));
    }
}

TEST_F(LevelLifetime, TheHomeDialogSaysWhatGoingHomeDoesToTheSavedGame) {
    const auto saysAt = [this](std::string_view where) {
        if (!where.empty()) run(where);
        // Where the home button says it leads, read before the tap so that it can be compared with
        // the frame the dialog really opens at.
        Clip::View led;
        for (const Clip::Way& way : level().child("hm_btn").ways()) {
            if (way.from == 0) led = way.to;
        }
        run("tap hm_btn");
        const Clip& dialog = host().child("HomeMc");
        EXPECT_EQ(led, (Clip::View{&dialog.symbol(), dialog.currentFrame()})) << "decoded before it opens";
        // Copied, because the next tap closes the dialog.
        std::string said(dialog.currentLabel());
        run("tap hmeno_Btn");
        return said;
    };
    openLevel();
    // Without a save the title page has nothing to lose. In a room, going home saves; back on the
    // title page the save is kept until play_btn erases it, which makes it "unplayed" again.
    EXPECT_EQ(saysAt(""), "unplayed");
    EXPECT_EQ(saysAt("tap play_btn"), "unplayed");
    EXPECT_EQ(saysAt("tap next_btns"), "saving");
    run("tap hm_btn; tap hmeyes_Btn");
    openLevel();
    EXPECT_EQ(saysAt(""), "keeping");
    EXPECT_EQ(saysAt("tap play_btn"), "unplayed");
}

TEST_F(LevelLifetime, NewLevelTakesNoInputForItsFirstTenthOfASecond) {
    // Without ads no interstitial covers play_btn, so only the level's own delay can block it.
    settings.adsSupported = false;
    launch();
    openMenu();
    run("tap m2");
    while (host().runningLevel() == nullptr) run("wait 1");
    // The loop above stops within a millisecond of the level's arrival, so 98 ms is still inside
    // the delay and 100 ms is past it.
    run("wait 98");
    EXPECT_FALSE(canTap("play_btn"));
    run("wait 2");
    EXPECT_TRUE(canTap("play_btn"));
}

TEST_F(LevelLifetime, SlotWithoutALevelDoesNothing) {
    slots = {2};
    launch();
    openMenu();
    run("tap m1; settle");
    EXPECT_EQ(host().slot(), 0);
    run("tap m2");
    EXPECT_EQ(host().slot(), 2);
}

TEST_F(LevelLifetime, NextLevelTurnsTheMenuAfterFiveAndEndsThereAfterSeven) {
    openLevel(5);
    // Each round ends by asking for the next level. Slot 5 is on the menu's first frame, 6 and 7
    // on its second, and after 7 no slot is left, so slot() returns to 0.
    for (const int slot : {5, 6, 7}) {
        EXPECT_EQ(host().slot(), slot);
        EXPECT_EQ(host().child("lmc").currentFrame(), slot == 5 ? 1 : 2);
        run("tap play_btn; tap next_btns");
        escape();
        run("tap NextLev");
        EXPECT_EQ(host().runningLevel(), nullptr);
        finishLoading();
    }
    EXPECT_EQ(host().slot(), 0);
    run("tap m1");
    EXPECT_EQ(host().slot(), 1);
}

TEST_F(LevelLifetime, LevelThatIsLeftStopsRunning) {
    run("start 2");
    level().setPointerHidden(true);
    run("tap Right_btn");
    level().openInputGate();
    // Something must still be moving, or the checks after leaving would pass without proving
    // anything.
    ASSERT_FALSE(stage().settled());
    run("tap hm_btn; tap hmeyes_Btn");
    EXPECT_TRUE(stage().settled());
    EXPECT_FALSE(stage().animating());
    EXPECT_NE(stage().cursor(), Cursor::hidden);
    EXPECT_EQ(device().music, "");
}

TEST_F(LevelLifetime, MutingSilencesMusicAndEffectsApartAndEndsWithTheRun) {
    // Expects the sound panel open and leaves it open, so that calls can follow one another.
    const auto arrowSounds = [this](const std::string& arrow) {
        const auto before = device().effects.size();
        run("tap cls; settle; tap " + arrow + "; settle; tap mute_btn; settle");
        return device().effects.size() > before;
    };
    const auto toggles = [this] {
        const Clip& panel = host().child("mute_bg");
        return std::pair(panel.child("bg_snd").currentFrame(), panel.child("e_snd").currentFrame());
    };
    run("start 2; tap mute_btn; settle; tap bg_snd");
    EXPECT_EQ(device().music, "");
    EXPECT_TRUE(arrowSounds("Right_btn"));
    run("tap bg_snd; tap e_snd");
    EXPECT_EQ(device().music, "bgSound");
    EXPECT_FALSE(arrowSounds("Left_btn"));

    // Both are off now. Frame 2 of a toggle means off and frame 1 on.
    run("tap bg_snd");
    EXPECT_EQ(toggles(), std::pair(2, 2));
    run("tap cls; settle; tap hm_btn; tap hmeyes_Btn; continue 2; tap mute_btn; settle");
    EXPECT_EQ(toggles(), std::pair(1, 1));
    EXPECT_EQ(device().music, "bgSound");

    // Switches both off again, this time to show that a replay from the final page resets them as
    // going home did.
    run("tap bg_snd; tap e_snd; tap cls; settle");
    escape();
    run("tap again_btn; tap play_btn; tap next_btns; tap mute_btn; settle");
    EXPECT_EQ(toggles(), std::pair(1, 1));
    EXPECT_EQ(device().music, "bgSound");
}

}  // namespace
}  // namespace sevenlock
