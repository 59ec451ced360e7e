// The real program in a real window. A headless twin gets the same taps, and says where to click and what the
// screen should come to show.

#include <algorithm>

#include "desktop/virtual_screen.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/software_canvas.h"
#include "platform/desktop/system_network.h"
#include "playtest/player.h"

namespace sevenlock {
namespace {

/// The share of pixels that are the same. Loops and the banner keep it below 1.
double likeness(const Image& a, const Image& b) {
    int same = 0;
    int all = 0;
    for (int y = 0; y < a.height(); y += 8) {
        for (int x = 0; x < a.width(); x += 8, ++all)
            same += ((a.row(y)[x] ^ b.row(y)[x]) & 0xFFFFFF) == 0 ? 1 : 0;
    }
    return 1.0 * same / all;
}

struct WindowTest : testing::Test {
    ScratchFolder data;
    VirtualScreen screen;
    std::optional<Process> game;
    Player twin;
    SoftwareCanvas expected{1600, 960};
    Renderer renderer{expected, assetsFolder()};

    void SetUp() override {
        const auto interfaces = SystemNetwork().interfaces().value_or(std::vector<NetworkInterface>{});
        if (std::ranges::none_of(interfaces, &NetworkInterface::active)) {
            GTEST_SKIP() << "the game does not go past its menu on a machine without a network";
        }
    }

    void awaitSameScreen(const std::string& after) {
        twin.settle();
        renderer.draw(twin.stage().draw());
        if (!eventually([&] { return likeness(screen.look(), expected.image()) > 0.9; })) {
            throw std::runtime_error("the window shows something else after " + after);
        }
        // A new page ignores taps for a tenth of a second, by the clock, however busy the machine is.
        std::this_thread::sleep_for(200ms);
    }

    void click(Point point, const std::string& what) {
        screen.click(point);
        twin.tap(point);
        awaitSameScreen(what);
    }
    void click(const std::string& path) { click(twin.pointOn(path), path); }

    void launchIntoLevel2() {
        game.emplace(std::vector<std::string>{"env", "DISPLAY=" + screen.name(), "SDL_VIDEODRIVER=x11",
                                              "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + data.path(),
                                              GAME_PROGRAM});
        awaitSameScreen("the splash");
        for (const char* path : {"play_btn", "next_btns", "lmc.m2"}) click(path);
        if (!twin.canReach("loadbtn") && !twin.canReach("play_btn")) click(stageArea.centre(), "the advert");
    }
};

TEST_F(WindowTest, ClosingItInARoomSavesAndTheNextStartContinuesThere) {
    launchIntoLevel2();
    for (const char* path : {"play_btn", "next_btns", "Right_btn"}) click(path);
    screen.askWindowsToClose();
    ASSERT_EQ(game->wait(), 0);

    twin.background();
    twin.kill();
    launchIntoLevel2();
    click("loadbtn");
    EXPECT_EQ(describe(twin.value("label")), "f1");

    click("Right_btn");
    game->signal(SIGTERM);
    ASSERT_EQ(game->wait(), 0);
    Player later({.savesFolder = data / "sevenlock"});
    later.run("continue 2 \n expect label f2");
}

}  // namespace
}  // namespace sevenlock
