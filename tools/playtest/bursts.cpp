#include "playtest/bursts.h"

#include <filesystem>

#include "platform/desktop/folders.h"
#include "playtest/monkey.h"

namespace sevenlock {
namespace {

bool isWait(const Line& line) {
    return line.text.starts_with("wait");
}

/// Does what the walkthrough did up to its next wait, and takes that off the lines to come.
void playOnInHaste(Player& player, std::span<const Line>& rest) {
    while (!rest.empty() && isWait(rest.front())) rest = rest.subspan(1);
    for (; !rest.empty() && !isWait(rest.front()) && !player.device().quitRequested; rest = rest.subspan(1)) {
        player.execute(rest.front().text);
    }
}

}  // namespace

void failWithReplay(const PlayError& failure, const std::string& name, std::uint32_t seed,
                    std::string_view script) {
    const auto folder = (std::filesystem::path(assetsFolder()) / "../../traces").lexically_normal();
    std::filesystem::create_directories(folder);
    const std::string file = folder / (name + ".txt");
    writeFile(file, script);
    throw PlayError(failure.what() + ("\n  replay: playtest --seed " + std::to_string(seed) + ' ' + file));
}

Bursts::Bursts(int level) : level_(level) {
    Player player;
    player.start(level);
    player.finish();
    walkthrough_ = linesOf(player.trace());
}

/// Half of the bursts mix in the walkthrough's own next taps without its waits: chance alone seldom gets as
/// far as the moments around a solved puzzle.
int Bursts::play(std::uint32_t seed, int mostEvents) const {
    Player player({.seed = seed});
    Monkey monkey(player, level_, seed);
    const std::size_t cut = 1 + monkey.below(walkthrough_.size() - 1);
    const int planned = 1 + monkey.below(mostEvents);
    const bool hasty = monkey.below(2) == 0;
    int events = 0;
    std::string untilFinish;
    try {
        for (const Line& line : std::span(walkthrough_).first(cut)) player.execute(line.text);
        std::span<const Line> rest = std::span(walkthrough_).subspan(cut);
        for (monkey.pause(); events < planned && !player.onFinalPage(); ++events) {
            if (hasty && player.runningLevel() != nullptr && monkey.below(2) == 0) {
                playOnInHaste(player, rest);
                monkey.pause();
            } else {
                monkey.act();
            }
        }
        untilFinish = player.trace() + "finish\n";
        player.finish();
    } catch (const PlayError& failure) {
        failWithReplay(failure, numbered("level", level_) + "-burst" + std::to_string(seed), seed,
                       untilFinish.empty() ? player.trace() : untilFinish);
    }
    return events;
}

}  // namespace sevenlock
