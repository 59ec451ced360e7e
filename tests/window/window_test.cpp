#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "platform/desktop/system_network.h"
#include "support/real_game.h"

namespace sevenlock {
namespace {

struct WindowTest : testing::Test {
    RealGame game;

    void SetUp() override {
        const auto interfaces = SystemNetwork().interfaces().value_or(std::vector<NetworkInterface>{});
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

TEST_F(WindowTest, ClosingItInARoomSavesAndTheNextStartContinuesThere) {
    launchIntoLevel2();
    for (const char* path : {"play_btn", "next_btns", "Right_btn"}) game.click(path);
    game.screen.askWindowsToClose();
    ASSERT_EQ(game.process->wait(), 0);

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
    game.screen.destroyWindows();
    ASSERT_EQ(game.process->wait(), 0);
    Player later({.savesFolder = game.savesFolder()});
    later.run("continue 2 \n expect label f1");
}

// Whichever closed last would overwrite what the other had saved, so the second start leaves at once.
TEST_F(WindowTest, ASecondCopyOnTheSameSavesSaysSoAndLeavesTheFirstToPlay) {
    const ScratchFolder folder;
    std::filesystem::create_directories(game.savesFolder());
    for (const char* left : {"tolquin.json.81.tmp", "marrowfen.json.4093.tmp"}) {
        std::ofstream(game.savesFolder() + "/" + left) << "{\"lastFrame\": ";
    }
    launchIntoLevel2();
    for (const auto& file : std::filesystem::directory_iterator(game.savesFolder()))
        EXPECT_NE(file.path().extension(), ".tmp") << "a write cut short by a crash";

    std::vector<std::string> again{"sh", "-c", "exec \"$@\" 2>" + folder / "said", "sh"};
    std::ranges::copy(game.command(), std::back_inserter(again));
    Process second(again);
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(folder.read("said"), testing::HasSubstr("running already"));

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
    const auto reads = [&] {
        const std::string io = readFile("/proc/" + std::to_string(game.process->id()) + "/io");
        return std::stol(io.substr(io.find("syscr:") + 6));
    };
    const long before = reads();
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(reads(), before);
}

TEST_F(WindowTest, TheWindowShowsTheGamesIcon) {
    game.launch();
    game.awaitSameScreen("the splash");
    EXPECT_GE(game.screen.widestIcon(), 128);
}

TEST_F(WindowTest, WithoutASoundCardItStartsSilently) {
    if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound card";
    const ScratchFolder folder;
    const std::string errors = folder / "said";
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
    EXPECT_EQ(said.find("without sound"), said.rfind("without sound")) << said;
#endif
}

TEST_F(WindowTest, AWholeLevelCanBePlayedWithTheMouse) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "two minutes of real time, which the plain build has spent already";
#endif
    launchIntoLevel2();
    for (const char* path : {"play_btn", "next_btns"}) game.click(path);
    const std::size_t played = game.twin.trace().size();
    game.twin.finish();
    game.replay(game.twin.trace().substr(played));
    game.awaitSameScreen("the escape");
    EXPECT_FALSE(std::filesystem::exists(game.savesFolder() + "/tolquin.json"));
}

TEST_F(WindowTest, Level1IsWonFromItsTitlePageByThePointerAlone) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "two minutes of real time, which the plain build has spent already";
#endif
    game.launch();
    game.goToMenu();
    game.openLevel(1);
    const std::size_t fromTitle = game.twin.trace().size();
    for (const char* path : {"play_btn", "next_btns"}) game.click(path);
    const std::size_t played = game.twin.trace().size();
    game.twin.finish();
    const std::string trace = game.twin.trace();
    for (const char* keys : {"\ntype ", "\nkey "}) {
        EXPECT_THAT(trace.substr(fromTitle), testing::Not(testing::HasSubstr(keys)))
            << "the password goes in by the keyboard on the screen";
    }
    game.replay(trace.substr(played));
    game.awaitSameScreen("the escape");
    EXPECT_EQ(describe(game.twin.value("label")), "finalpages");
}

TEST(OfflineWindowTest, WithoutAnInterfaceThePopUpCoversTheMenuAndItsButtonQuits) {
    const std::vector<std::string> withoutNetwork{"unshare", "--map-root-user", "--net"};
    std::vector<std::string> probe = withoutNetwork;
    probe.emplace_back("true");
    if (Process(probe).wait() != 0) GTEST_SKIP() << "this machine allows no network namespace";

    RealGame game;
    game.twin.setNetwork(false);
    game.launch(withoutNetwork);
    game.goToMenu();
    game.screen.click(game.twin.pointOn("okBtn"));
    EXPECT_EQ(game.process->wait(), 0);
}

}  // namespace
}  // namespace sevenlock
