// The tool that all the game's tests rest on must itself fail when it should.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "platform/desktop/folders.h"
#include "playtest/guide.h"

namespace sevenlock {
namespace {

using testing::HasSubstr;

// The status is the program's exit code, or -1 if it did not exit by itself, as when a signal
// ended it.
struct Outcome {
    int status = 0;
    std::string output;  ///< Standard output and standard error.
};

// Runs the built program in a shell with the script on its standard input. The script is printf's
// format inside single quotes, so it must hold neither a percent sign nor a single quote; paths in
// the arguments need quotes of their own.
Outcome playtest(const std::string& script, const std::string& arguments = "") {
    const std::string program = assetsFolder() + "/../../bin/playtest";
    FILE* pipe = ::popen(("printf '" + script + "' | '" + program + "' " + arguments + " 2>&1").c_str(), "r");
    Outcome outcome;
    // The byte is held in an int so that the end of the output stays distinct from every byte
    // value.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
    // Closing the pipe waits for the program to end and is what yields its status.
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Gives the message of a PlayError. If nothing is thrown, the text returned matches none of the
// messages the tests look for, so a missing failure fails the test too. Other exceptions pass
// through.
std::string failureOf(const Callback& action) {
    try {
        action();
    } catch (const PlayError& error) {
        return error.what();
    }
    return "no failure";
}

TEST(Playtest, StopsAtTheFirstFailureWithItsLineAndStatus1) {
    const Outcome outcome =
        playtest("# A comment\nstart 2\n\nprint label # main\nexpect label f1\nprint label\n");
    EXPECT_EQ(outcome.output, "main\nplaytest: line 5: expect label f1: label is main\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(playtest("", "/no/such/script").status, 1);
    EXPECT_EQ(playtest("", "--seed many").status, 2);
}

TEST(Playtest, KeepsSavesBetweenRunsAndWritesATraceThatReplays) {
    // The process number keeps test runs at the same time out of each other's folder.
    const std::string folder = testing::TempDir() + numbered("playtest-test-", ::getpid());
    std::filesystem::create_directories(folder);
    const std::string saves = "--saves '" + folder + "' ";
    const std::string trace = "'" + folder + "/trace'";

    EXPECT_EQ(playtest("start 2\ntap Right_btn\nsettle\nkey back\n", saves + "--trace " + trace).status, 0);
    // The trace holds points and times instead of clip names: the tap becomes a press and a
    // release, and settle becomes a wait, or nothing if no time passed.
    EXPECT_THAT(readFile(folder + "/trace"),
                testing::MatchesRegex("start 2\npress [0-9 ]+\nrelease [0-9 ]+\n(wait [0-9]+\n)?key back\n"));
    // The first run tapped its way from main to f1, so this second process can print f1 only by
    // reading the save from the folder. Further down, the same command without the folder finds no
    // game.
    EXPECT_EQ(playtest("continue 2\nprint label\n", saves).output, "f1\n");
    EXPECT_EQ(playtest("", trace).status, 0);
    EXPECT_THAT(playtest("continue 2\n").output, HasSubstr("no saved game"));
    std::filesystem::remove_all(folder);
}

// Each case gets a fresh player and fails at its last command; any lines before that only bring
// about the state that the command needs.
TEST(Player, SaysWhyACommandFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "there is no command"},
        {"wait", "takes milliseconds"},
        {"wait -5", "not a whole number"},
        {"tap 10 nan", "not a number"},
        {"start 9", "there is no level 9"},
        {"finish", "no level has been started"},
        {"print array", "no level is running"},
        {"start 2 \n start 2", "level 2 is running"},
        {"start 2 \n print no_such_flag", "saves no field"},
        {"start 2 \n tap ight_btn", "no clip's path ends in"},
        {"start 2 \n tap hm_btn \n tap Right_btn", "no press can reach"},
        {"start 2 \n tap mute_btn \n tap cls", "the input gate is closed"},
        {"start 2 \n network off \n settle \n tap okBtn \n tap 1 1", "the app has quit"},
        {"shot /no/such/folder/shot.png", "shot.png"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(failureOf([&] { Player().run(each.first); }), HasSubstr(each.second)) << each.first;
    }
}

// The missing child is asked for by a timer 5 ms later, so the defect arises inside wait() and
// must come out of it as a failure. Then the gate is closed with nothing to open it, and settle()
// must give up with a message.
TEST(Player, FailsOnADefectAndOnAGateThatStaysClosed) {
    Player player;
    player.start(2);
    player.level().after(5ms, [&] { player.level().child("ghost"); });
    EXPECT_THAT(failureOf([&] { player.wait(10ms); }), HasSubstr("has no child ghost"));
    player.level().closeInputGate();
    EXPECT_THAT(failureOf([&] { player.settle(); }), HasSubstr("the level's input gate stays closed"));
}

// The walk stops once the named step is done: its flag is set, while that of the wire still to
// come is not. The shortened name must fail rather than settle for some step that begins so.
TEST(Player, WalksUpToAStepAndNoFurther) {
    Player player;
    player.run("start 2 \n walk Pick up the red wire \n expect roll3_taken true \n expect wire_taken false");
    EXPECT_THAT(failureOf([&] { player.run("walk Pick up"); }), HasSubstr("steps say \"Pick up\""));
}

// Each state is a script that leaves the host somewhere awkward: on a question, in the menu,
// muted, offline, in mid-press, killed or already finished. From there a single finish must still
// reach the last page.
TEST(Player, FinishesFromAnyStateOfTheHost) {
    for (const char* state : {
             "tap hm_btn",
             "tap hm_btn \n tap hmeyes_Btn",
             "tap hm_btn \n tap hmeyes_Btn \n tap lmc.m2 \n wait 1500 \n background",
             "tap mute_btn",
             "tap walk_btn",
             "tap walk_btn \n tap vid_Btn \n wait 1000",
             "network off \n settle",
             "network off \n settle \n tap okBtn",
             "press hm_btn",
             "kill \n kill",
             "finish \n tap again_btn",
         }) {
        Player player;
        player.start(2);
        EXPECT_NO_THROW(player.run(state + std::string("\n finish \n expect label finalpages"))) << state;
    }
}

TEST(Walkthrough, NamesTheLineOfWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap 1 1", "x.play:1: \"tap\" cannot come before"},
        {"go main f1 tap Right_btn\nstep A.", "x.play:1: commands must follow"},
        {"step A.\n tap 1 1\nstep B.", "x.play:3: the step before has no"},
        {"step A.\n done open1\n tap 1 1\nstep B.", "in step \"A.\": x.play:2: \"open1\" does not hold"},
        {"step A.\n done oops\nstep B.", "x.play:2: the level saves no field"},
        {"step A.\n\n settle; use 3", "x.play:3: use 3: the item is not held"},
        {"go main f1 if open1: tap Right_btn\nstep A.\n in f1", "x.play:3: in f1: no way leads there"},
        {"step A.\n until open1: tap 1 479", "x.play:2: \"open1\" never comes to hold"},
        {"step A.\n done !open1", "this is not the final page"},
    };
    for (const auto& each : cases) {
        const auto play = [&] {
            const auto walkthrough = Walkthrough::parse("x.play", each.first);
            Player player;
            player.start(2);
            Guide(player, 2, walkthrough).playOn();
        };
        EXPECT_THAT(failureOf(play), HasSubstr(each.second)) << each.first;
    }
}

TEST(Guide, PagesTheStripAndTestsConditions) {
    Player player;
    Guide guide(player, 2);
    guide.startFrom({{"array", List{1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13}}, {"seen_2", true}});
    // The strip does not show all eleven items at once, so going from 13 to 8 and back to 1 makes
    // the guide page. The repeated 8 checks that using an item already selected leaves it
    // selected.
    for (const int item : {13, 8, 8, 1}) {
        guide.run(numbered("use ", item));
        EXPECT_TRUE(player.level().isSelected(item)) << item;
    }
    // A space means "and", a bar "or". After the last use, item 13 is still in the array but out
    // of view, so "array~13" and "!?md13" both hold; seen_1 is unset, so the second condition
    // rests on its right half.
    for (const char* condition :
         {"seen_2 !seen_1", "seen_1|array~13", "ans=1 ans>0 ans<2", "md1@2", "?md1 !?md13"}) {
        EXPECT_TRUE(guide.holds(condition)) << condition;
    }
    for (const char* condition : {"seen_2 seen_1", "array~3", "ans>1", "TopCount", "md2@2", "label=f1"}) {
        EXPECT_FALSE(guide.holds(condition)) << condition;
    }
}

// The 16 across are covered in two strides of 8, from 300 to 308 to 316, and the last 5 down in
// one more move, with 34 ms after each.
TEST(Guide, DragsInStridesAndStopsInMidAnimation) {
    Player player;
    Guide guide(player, 2);
    guide.start();
    guide.run("drag 300 470 by 16 0 to 316 475; await score>0");
    EXPECT_THAT(player.trace(),
                HasSubstr("press 300 470\nwait 34\nmove 308 470\nwait 34\nmove 316 470\nwait 34\n"
                          "move 316 475\nwait 34\nrelease 316 475\n"));
    EXPECT_TRUE(guide.holds("score=7"));
    // Play stops as soon as the array holds something, while the animation still runs, so the
    // stage must not be settled.
    guide.playUntil("array");
    EXPECT_FALSE(player.stage().settled());
}

}  // namespace
}  // namespace sevenlock
