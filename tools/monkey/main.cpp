// monkey: random events on one level, in bursts that each end with `finish`. See docs/playtest.md.

#include <iostream>

#include "playtest/bursts.h"

namespace sevenlock {
namespace {

constexpr int longestBurst = 1000;

void run(int level, int events, std::uint32_t firstSeed) {
    const Bursts bursts(level);
    std::uint32_t seed = firstSeed;
    for (int done = 0; done < events; ++seed) {
        // Before the burst, so that the last line names the seed even after a crash.
        std::cout << done << " events so far; seed " << seed << std::endl;
        done += bursts.play(seed, longestBurst);
    }
    std::cout << "level " << level << " was finished after each of " << seed - firstSeed << " bursts\n";
}

}  // namespace
}  // namespace sevenlock

int main(int argc, char** argv) {
    using namespace sevenlock;
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: monkey LEVEL EVENTS [FIRST_SEED]\n";
        return 2;
    }
    try {
        run(wholeNumber(argv[1]), wholeNumber(argv[2]), argc > 3 ? wholeNumber(argv[3]) : 1);
    } catch (const std::exception& error) {
        std::cerr << "monkey: " << error.what() << '\n';
        return 1;
    }
}
