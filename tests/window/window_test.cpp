/*
 * Tests the desktop program from outside, in a real window on a virtual X server. The fixture's
 * RealGame runs it as a process beside a headless twin, clicks in both and compares their
 * pictures. Several tests then end the process, require exit status 0 and let a fresh headless
 * Player continue from the same saves folder, which shows what was really written. The wait test
 * uses the Window class inside the test process instead, and the offline test runs the program in
 * a network namespace of its own.
 */
#include <gmock/gmock.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <span>

#include "platform/desktop/system_network.h"
#include "platform/desktop/window.h"
#include "support/real_game.h"

namespace sevenlock {
namespace {

struct WindowTest : testing::Test {
    RealGame game;

    void SetUp() override {
        const auto interfaces = SystemNetwork().interfaces().value_or(std::vector<NetworkInterface>{});
        // True for an empty list as well, so a machine whose interfaces cannot be listed skips the
        // tests too. A skip in SetUp keeps the test's body from running.
        if (std::ranges::none_of(interfaces, &NetworkInterface::active)) {
            GTEST_SKIP() << "the game does not go past its menu on a machine without a network";
        }
    }

    void launchIntoLevel2() {
        game.launch();
        game.goToMenu();
        game.openLevel(2);
    }
};

// Covers two ways to end the game, the window manager's request and SIGTERM. The label tells the
// saves apart: f1 after the first step to the right, f2 after the second.
TEST_F(WindowTest, ClosingItInARoomSavesAndTheNextStartContinuesThere) {
    launchIntoLevel2();
    for (const char* path : {"play_btn", "next_btns", "Right_btn"}) game.click(path);
    game.screen.askWindowsToClose();
    ASSERT_EQ(game.process->wait(), 0);

    // Takes the twin through the same steps: going to the background saves its room, and after the
    // kill it starts again beside the relaunched program. Without this the two pictures would
    // part.
    game.twin.background();
    game.twin.kill();
    launchIntoLevel2();
    game.click("loadbtn");
    EXPECT_EQ(describe(game.twin.value("label")), "f1");

    game.click("Right_btn");
    game.process->signal(SIGTERM);
    ASSERT_EQ(game.process->wait(), 0);
    Player later({.savesFolder = game.savesFolder()});
    later.run("continue 2 \n expect label f2");
}

TEST_F(WindowTest, AWindowDestroyedFromOutsideClosesTheGameAndItSaves) {
    launchIntoLevel2();
    for (const char* path : {"play_btn", "next_btns", "Right_btn"}) game.click(path);
    // Unlike a close request, this leaves the program no window to answer for, yet it must still
    // save and exit with 0.
    game.screen.destroyWindows();
    ASSERT_EQ(game.process->wait(), 0);
    Player later({.savesFolder = game.savesFolder()});
    later.run("continue 2 \n expect label f1");
}

// Whichever closed last would overwrite what the other had saved, so the second start leaves at once.
TEST_F(WindowTest, ASecondCopyOnTheSameSavesSaysSoAndLeavesTheFirstToPlay) {
    const ScratchFolder folder;
    std::filesystem::create_directories(game.savesFolder());
    // Unfinished JSON under temporary names, as a write cut short would leave it. The files must
    // be there before the launch, because it is the start of the game that clears them.
    for (const char* left : {"tolquin.json.81.tmp", "marrowfen.json.4093.tmp"}) {
        std::ofstream(game.savesFolder() + "/" + left) << "{\"lastFrame\": ";
    }
    launchIntoLevel2();
    for (const auto& file : std::filesystem::directory_iterator(game.savesFolder()))
        EXPECT_NE(file.path().extension(), ".tmp") << "a write cut short by a crash";

    // The last "sh" becomes $0, so "$@" is just the command appended below. Through exec the
    // program replaces the shell, and wait() gets the program's own exit status.
    std::vector<std::string> again{"sh", "-c", "exec \"$@\" 2>" + folder / "said", "sh"};
    std::ranges::copy(game.command(), std::back_inserter(again));
    Process second(again);
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(folder.read("said"), testing::HasSubstr("running already"));

    // The first copy must still play and save after the second has gone.
    for (const char* path : {"play_btn", "next_btns", "Right_btn"}) game.click(path);
    game.screen.askWindowsToClose();
    ASSERT_EQ(game.process->wait(), 0);
    Player later({.savesFolder = game.savesFolder()});
    later.run("continue 2 \n expect label f1");
}

// The clocks tick on, and the picture changes each second, but nothing has to be read for that.
TEST_F(WindowTest, AStillRoomReadsNoFile) {
    game.launch({}, "none");
    game.goToMenu();
    game.openLevel(2);
    for (const char* path : {"play_btn", "next_btns"}) game.click(path);
    // The syscr line of /proc/<pid>/io counts the read calls that the process has made so far.
    // Adding 6 steps over "syscr:", and stol skips the blank after it.
    const auto reads = [&] {
        const std::string io = readFile("/proc/" + std::to_string(game.process->id()) + "/io");
        return std::stol(io.substr(io.find("syscr:") + 6));
    };
    // The pictures that may come next are read as they decode ahead, for a while after the room shows: the
    // longer in a sanitized build.
    long before = reads();
    // Waits for one second without a read, for 30 seconds at most. If the count never settles, the
    // last one is kept and the check below decides.
    for (int second = 0; second < 30; ++second) {
        std::this_thread::sleep_for(1s);
        const long now = reads();
        if (now == before) break;
        before = now;
    }
    // Long enough for the clocks to tick several times; a single read in that time fails the test.
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(reads(), before);
}

TEST_F(WindowTest, TheWindowShowsTheGamesIcon) {
    game.launch();
    // The icon can be read only once the window is there, and a matching picture shows that it is.
    game.awaitSameScreen("the splash");
    EXPECT_GE(game.screen.widestIcon(), 128);
}

TEST_F(WindowTest, WithoutASoundCardItStartsSilently) {
    if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound card";
    const ScratchFolder folder;
    const std::string errors = folder / "said";
    // Naming the ALSA driver makes the program look for a real card, where the default "dummy"
    // would open without one. The shell sends the error output to a file for the checks below.
    game.launch({"sh", "-c", "exec \"$@\" 2>" + errors, "sh"}, "alsa");
    game.awaitSameScreen("the splash");
    game.screen.askWindowsToClose();
    ASSERT_EQ(game.process->wait(), 0);
#ifdef NDEBUG
    EXPECT_EQ(folder.read("said"), "");
#else
    // A debug build says more, but of the sound only its own one line.
    const std::string said = folder.read("said");
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    // The first and last places agree if the words occur once, and also if they do not occur, when
    // both are npos.
    EXPECT_EQ(said.find("without sound"), said.rfind("without sound")) << said;
#endif
}

TEST_F(WindowTest, AWholeLevelCanBePlayedWithTheMouse) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "two minutes of real time, which the plain build has spent already";
#endif
    launchIntoLevel2();
    for (const char* path : {"play_btn", "next_btns"}) game.click(path);
    // Marks the end of what both games have been through. finish() then plays on in the twin
    // alone, and only the part of the trace behind this mark is replayed in the window.
    const std::size_t played = game.twin.trace().size();
    game.twin.finish();
    game.replay(game.twin.trace().substr(played));
    game.awaitSameScreen("the escape");
    // Each wait in the replay presses Back and so writes the level's save again; after the escape
    // none may be left.
    EXPECT_FALSE(std::filesystem::exists(game.savesFolder() + "/tolquin.json"));
}

TEST_F(WindowTest, Level1IsWonFromItsTitlePageByThePointerAlone) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "two minutes of real time, which the plain build has spent already";
#endif
    game.launch();
    game.goToMenu();
    game.openLevel(1);
    // There are two marks here: the check for keys covers all from the title page on, while the
    // replay must leave out the two clicks that the window has had already.
    const std::size_t fromTitle = game.twin.trace().size();
    for (const char* path : {"play_btn", "next_btns"}) game.click(path);
    const std::size_t played = game.twin.trace().size();
    game.twin.finish();
    const std::string trace = game.twin.trace();
    // The newline ties each word to the start of a trace line. The replay passes on only releases
    // and waits, so a typed key would never reach the window.
    for (const char* keys : {"\ntype ", "\nkey "}) {
        EXPECT_THAT(trace.substr(fromTitle), testing::Not(testing::HasSubstr(keys)))
            << "the password goes in by the keyboard on the screen";
    }
    game.replay(trace.substr(played));
    game.awaitSameScreen("the escape");
    EXPECT_EQ(describe(game.twin.value("label")), "finalpages");
}

// The game sleeps on the display's connection rather than SDL's wait: whatever the display or a watched file
// has for it wakes it at once, and nothing else before its time.
TEST(WindowWaitTest, WakesForTheDisplayTheQueueAndAWatchedFileAndOtherwiseAtItsTime) {
    // Declared before the window, so that it outlives it. The variables must be set before the
    // window is made, for SDL to open it on this server.
    const VirtualScreen screen;
    // NOLINTBEGIN(concurrency-mt-unsafe): before SDL starts a thread.
    ::setenv("DISPLAY", screen.name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    // NOLINTEND(concurrency-mt-unsafe)
    Window window("Test");
    // Events left in SDL's queue would make the next await return at once and spoil its timing.
    const auto drain = [] {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
    };
    // What a new window is told, until the display has been quiet for a while.
    for (int round = 0; round < 10 && window.await(2s); ++round) drain();
    // Gives what await returned and how long it took. It may wait 3 seconds, so less than 1 second
    // means that something woke it.
    const auto took = [&](std::span<const Window::Watch> watches = {}) {
        const auto start = std::chrono::steady_clock::now();
        const bool events = window.await(3s, watches);
        return std::pair{events, std::chrono::steady_clock::now() - start};
    };

    // With nothing pending, the wait must last its full time.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(window.await(300ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);

    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    // Written before the wait starts, so a descriptor that is readable already has to count. The
    // callback leaves the byte unread and must still run just once.
    ASSERT_EQ(::write(pipe[1], "!", 1), 1);
    int calls = 0;
    const std::array watches{Window::Watch{pipe[0], [&] { ++calls; }}};
    EXPECT_LT(took(watches).second, 1s);
    EXPECT_EQ(calls, 1);
    ::close(pipe[0]);
    ::close(pipe[1]);

    // A pushed event goes into SDL's own queue and never crosses the display's connection, so
    // watching the connection alone would miss it.
    SDL_Event pushed{.type = SDL_USEREVENT};
    SDL_PushEvent(&pushed);
    const auto [queued, inQueue] = took();
    EXPECT_TRUE(queued);
    EXPECT_LT(inQueue, 1s);
    drain();

    // Sent over the screen's own connection, so it reaches the window through the server like a
    // real click.
    screen.click(stageArea.centre());
    const auto [clicked, toClick] = took();
    EXPECT_TRUE(clicked);
    EXPECT_LT(toClick, 1s);
}

TEST(OfflineWindowTest, WithoutAnInterfaceThePopUpCoversTheMenuAndItsButtonQuits) {
    // A new network namespace holds only a loopback interface, which is down. Mapping the user to
    // root lets an ordinary user create one, where the system permits it.
    const std::vector<std::string> withoutNetwork{"unshare", "--map-root-user", "--net"};
    std::vector<std::string> probe = withoutNetwork;
    probe.emplace_back("true");
    if (Process(probe).wait() != 0) GTEST_SKIP() << "this machine allows no network namespace";

    RealGame game;
    // The twin must be offline too, before goToMenu compares the two pictures.
    game.twin.setNetwork(false);
    game.launch(withoutNetwork);
    game.goToMenu();
    // Goes to the screen alone, as game.click would then wait for a matching picture from a
    // program that is quitting.
    game.screen.click(game.twin.pointOn("okBtn"));
    EXPECT_EQ(game.process->wait(), 0);
}

}  // namespace
}  // namespace sevenlock
