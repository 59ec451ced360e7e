#include "support/real_game.h"

#include <algorithm>
#include <iterator>

#include "platform/desktop/folders.h"

namespace sevenlock {
namespace {

/// The share of pixels that are the same. Loops, the clocks and the banner keep it below 1.
double likeness(const Image& a, const Image& b) {
    int same = 0;
    int all = 0;
    for (int y = 0; y < a.height(); y += 8) {
        for (int x = 0; x < a.width(); x += 8, ++all) {
            same += ((a.row(y)[x] ^ b.row(y)[x]) & 0xFFFFFF) == 0 ? 1 : 0;
        }
    }
    return 1.0 * same / all;
}

}  // namespace

RealGame::RealGame() : renderer_(expected_, assetsFolder()) {}

void RealGame::launch(std::vector<std::string> wrapper, const std::string& audio) {
    std::ranges::copy(command(audio), std::back_inserter(wrapper));
    process.emplace(std::move(wrapper));
}

std::vector<std::string> RealGame::command(const std::string& audio) const {
    return {"env",
            "DISPLAY=" + screen.name(),
            "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=" + audio,
            "XDG_DATA_HOME=" + data_.path(),
            GAME_PROGRAM};
}

void RealGame::goToMenu() {
    awaitSameScreen("the splash");
    click("play_btn");
    click("next_btns");
}

void RealGame::openLevel(int level) {
    click(numbered("lmc.m", level));
    if (!twin.canReach("play_btn")) click(stageArea.centre(), "the advert");
}

void RealGame::click(Point point, const std::string& what) {
    screen.click(point);
    twin.tap(point);
    awaitSameScreen(what);
}

void RealGame::awaitSameScreen(const std::string& after) {
    twin.settle();
    renderer_.draw(twin.stage().draw());
    if (!eventually([&] { return likeness(screen.look(), expected_.image()) > 0.9; })) {
        throw std::runtime_error("the window shows something else after " + after);
    }
    // A new page ignores taps for a tenth of a second, by the clock, however busy the machine is.
    std::this_thread::sleep_for(200ms);
}

void RealGame::replay(std::string_view trace) {
    for (const Line& line : linesOf(trace)) {
        const auto words = split(line.text);
        if (words[0] == "release") {
            screen.click({coordinate(words[1]), coordinate(words[2])});
        } else if (words[0] == "wait") {
            awaitSave();
            std::this_thread::sleep_for(std::chrono::milliseconds(wholeNumber(words[1])) + 20ms);
        }
    }
}

/// The Back key saves. Once it has, the game has handled every click before it, however busy the machine is.
void RealGame::awaitSave() {
    const std::string file = savesFolder() + '/' + twin.slotOf(twin.levelNumber()) + ".json";
    std::filesystem::remove(file);
    screen.pressKey("Escape");
    if (!eventually([&] { return std::filesystem::exists(file); }))
        throw std::runtime_error("Back did not save");
}

}  // namespace sevenlock
