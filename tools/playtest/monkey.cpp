#include "playtest/monkey.h"

#include <array>

#include "playtest/reach.h"

namespace sevenlock {

void Monkey::act() {
    // At the menu its taps would start other levels.
    if (player_.runningLevel() == nullptr || player_.device().quitRequested) return player_.returnToPlay();
    if (player_.pointerDown()) {
        player_.release(below(2) == 0 ? player_.stage().pointer() : anywhere());
    } else if (const int dice = below(100); dice < 76) {
        player_.tap(target());
    } else if (dice < 84) {
        player_.tap(anywhere());
    } else if (dice < 94) {
        stroke();
    } else {
        interrupt();
    }
    pause();
}

void Monkey::pause() {
    constexpr std::array longest{1, 40, 300, 300, 800, 2000};
    const int bound = longest[below(longest.size())];
    player_.wait(below(bound) * 1ms);
}

Point Monkey::anywhere() {
    const double x = below(static_cast<std::size_t>(stageArea.width));
    return {x, static_cast<double>(below(static_cast<std::size_t>(stageArea.height)))};
}

Point Monkey::target() {
    std::vector<const Clip*> listening;
    player_.stage().root().forEach([&](const Clip& clip) {
        if (clip.listens(Event::press) || clip.listens(Event::click)) listening.push_back(&clip);
    });
    while (!listening.empty()) {
        const auto choice = listening.begin() + below(listening.size());
        // Most of them are covered, and a fine search of each would take most of the run.
        if (const auto point = reach(**choice, 4)) return *point;
        listening.erase(choice);
    }
    return anywhere();
}

/// Leaves the pointer down for the next act to lift, unless something cuts in.
void Monkey::stroke() {
    player_.press(target());
    for (int moves = below(6); moves > 0; --moves) {
        player_.wait(below(120) * 1ms);
        const Point from = player_.stage().pointer();
        const Point far = below(3) == 0 ? target() : anywhere();
        player_.move(below(2) == 0 ? far : rounded(from + (far - from) * 0.1));
    }
    if (below(10) == 0) interrupt();
}

void Monkey::interrupt() {
    switch (below(6)) {
        case 0: return player_.keyBack();
        case 1: return player_.type(std::string(1, static_cast<char>('a' + below(26))));
        case 2: return restart();
        case 3:
            player_.setNetwork(false);
            pause();
            // Now and then it stays off, and the pop-up's button gets its turn.
            if (below(4) != 0) player_.setNetwork(true);
            return;
        default:
            player_.background();
            pause();
            return player_.foreground();
    }
}

void Monkey::restart() {
    // Without a recent save the game would start over, and the later rooms would see little of the monkey.
    if (below(4) != 0 || player_.storage().read(player_.slotOf(level_)).empty()) player_.background();
    player_.kill();
}

}  // namespace sevenlock
