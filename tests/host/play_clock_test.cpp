/*
 * Checks when the countdown and the score run, and what music plays meanwhile, by measuring ten
 * seconds with pace() after an interruption. A running game must lose 10 and gain 70; a timer
 * started twice would show as double that, and one not stopped as anything but zero. The remaining
 * tests follow the countdown past zero and the clocks from the title page to the final page.
 */
#include "host/host_fixture.h"

namespace sevenlock {
namespace {

using PlayClock = HostTest;

TEST_F(PlayClock, StopsAndStartsWithEveryInterruption) {
    // Each row gives the script played after the start, then the pace and the music expected at
    // its end. An empty track name means silence.
    const struct {
        const char* script;
        Pace pace;
        const char* music;
    } cases[] = {
        {"", running, "bgSound"},
        {"tap hm_btn", stopped, "bgSound"},
        {"tap hm_btn; tap hmeno_Btn", running, "bgSound"},
        {"tap hm_btn; background; foreground; tap hmeno_Btn", running, "bgSound"},
        {"tap mute_btn; settle", stopped, "bgSound"},
        {"tap mute_btn; settle; tap cls", running, "bgSound"},
        {"tap mute_btn; settle; background; foreground", stopped, "bgSound"},
        {"tap mute_btn; settle; network off; wait 20; network on", stopped, "bgSound"},
        {"tap mute_btn; settle; tap bg_snd; tap cls; background; foreground", running, ""},
        {"tap walk_btn", stopped, ""},
        {"tap walk_btn; tap vidNo_Btn", running, "bgSound"},
        {"tap walk_btn; background; foreground", stopped, ""},
        {"tap walk_btn; network off; wait 20; network on", stopped, ""},
        {"tap walk_btn; network off; tap vidNo_Btn", stopped, ""},
        {"background", stopped, ""},
        {"background; foreground", running, "bgSound"},
        {"foreground; foreground", running, "bgSound"},
        {"network off", stopped, ""},
        {"network off; wait 20; network on", running, "bgSound"},
        {"network off; wait 5; network on", running, "bgSound"},
        {"network off; background; foreground", stopped, ""},
        {"network off; background; wait 20; network on", stopped, ""},
        {"network off; background; wait 20; network on; foreground", running, "bgSound"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.script);
        // Every row gets a fresh app, so no pause or mute carries over.
        launch();
        run("start 2");
        run(each.script);
        EXPECT_EQ(pace(), each.pace);
        EXPECT_EQ(device().music, each.music);
    }
}

TEST_F(PlayClock, CountdownShowsZeroAndStartsOverWithoutEndingTheGame) {
    openLevel();
    run("tap play_btn; tap next_btns; wait 999");
    EXPECT_EQ(countdownText(), "480");
    run("wait 1");
    EXPECT_EQ(countdownText(), "479");
    // Together with the first second this makes 480, which brings the display to 0. One second
    // later it reads 479, counted from a new 480.
    run("wait 479000");
    EXPECT_EQ(countdownText(), "0");
    run("wait 1000; expect label main");
    EXPECT_EQ(countdownText(), "479");
    // 1 + 479 + 1 seconds have passed at 7 points each, and the restart of the countdown did not
    // touch the score.
    EXPECT_EQ(level().score, 481 * 7);

    run("tap hm_btn; tap hmeyes_Btn");
    EXPECT_EQ(countdownText(), "");
}

TEST_F(PlayClock, CountsOnlyFromTheFirstRoomToTheFinalPage) {
    openLevel();
    run("tap hm_btn; tap hmeno_Btn; background; foreground");
    EXPECT_EQ(pace(), stopped);
    EXPECT_EQ(device().music, "");

    run("tap play_btn; tap next_btns");
    // Once the level is marked finished a resume restarts only the score: 70 points in ten
    // seconds, countdown still.
    level().markFinished();
    run("background; foreground");
    EXPECT_EQ(pace(), (Pace{.countdown = 0, .score = running.score}));

    escape();
    // The only time that passed in play is the ten seconds of pace(), so the total is 70.
    EXPECT_EQ(level().child("total_txt").text(), std::to_string(running.score));
    // An outage on the final page must not start the clocks or the music for the title page that
    // follows.
    run("network off; wait 20; network on; tap again_btn; expect label playpage");
    EXPECT_EQ(pace(), stopped);
    EXPECT_EQ(device().music, "");

    run("tap play_btn; tap next_btns");
    EXPECT_EQ(pace(), running);
    escape();
    EXPECT_EQ(countdownText(), "");
}

}  // namespace
}  // namespace sevenlock
