// playtest: the game without a window, driven by a script. See docs/playtest.md.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "playtest/player.h"

namespace sevenlock {
namespace {

// Empty strings have a meaning in play: no saves folder means a temporary one, no trace file means
// no trace, and no script means standard input.
struct Arguments {
    std::string saves;
    std::uint32_t seed = PlayerOptions().seed;
    std::string trace;
    std::string script;
    bool targets = false;
    bool agreement = false;
};

std::optional<Arguments> parse(Words words) {
    Arguments arguments;
    for (std::size_t place = 0; place < words.size(); ++place) {
        const std::string_view word = words[place];
        // The first word without dashes is the script. A second one falls through to the options
        // below, matches none and is refused.
        if (!word.starts_with("--") && arguments.script.empty()) {
            arguments.script = word;
            continue;
        }
        if (word == "--targets" || word == "--agreement") {
            (word == "--targets" ? arguments.targets : arguments.agreement) = true;
            continue;
        }
        // The options from here on need a value, and the next word is taken as that value whatever
        // it looks like. A seed that is not a number ends in the usage message too.
        if (++place == words.size()) return std::nullopt;
        if (word == "--saves") {
            arguments.saves = words[place];
        } else if (word == "--trace") {
            arguments.trace = words[place];
        } else if (const auto seed = asNumber<std::uint32_t>(words[place]); seed && word == "--seed") {
            arguments.seed = *seed;
        } else {
            return std::nullopt;
        }
    }
    return arguments;
}

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the X's in path_ itself, so path() gives the folder that was really
        // made.
        if (::mkdtemp(path_.data()) == nullptr) throw PlayError("cannot make a folder like " + path_);
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports a failure without throwing, which matters here
        // because the destructor may run while a PlayError is on its way out.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
};

/// Passes on the trace and the log after each command, so that they can be followed while the script is
/// typed.
class Recorder {
public:
    explicit Recorder(const std::string& traceFile) {
        if (traceFile.empty()) return;
        trace_.open(traceFile);
        if (!trace_) throw PlayError("cannot write " + traceFile);
    }

    void catchUp(Player& player) {
        // The exchange empties the list, so each failure is printed once.
        for (const auto& line : std::exchange(player.device().failures, {})) std::cerr << line << '\n';
        if (!trace_.is_open()) return;
        const std::string_view trace = player.trace();
        // The player hands out its whole trace each time, and written_ tells how much of it is in
        // the file already: with 40 characters written and 55 in the trace, the last 15 follow.
        trace_ << trace.substr(std::exchange(written_, trace.size())) << std::flush;
    }

private:
    std::ofstream trace_;
    std::size_t written_ = 0;
};

void play(const Arguments& arguments) {
    std::ifstream file(arguments.script);
    if (!arguments.script.empty() && !file) throw PlayError("cannot read " + arguments.script);
    std::istream& script = arguments.script.empty() ? std::cin : file;

    // Declared before the player, the folder is removed after the player is gone.
    std::optional<TemporaryFolder> scratch;
    const std::string saves = arguments.saves.empty() ? scratch.emplace().path() : arguments.saves;
    Recorder recorder(arguments.trace);
    Player player({.seed = arguments.seed,
                   .savesFolder = saves,
                   .checkTargets = arguments.targets,
                   .checkAgreement = arguments.agreement});

    std::string text;
    // Blank lines and comments are counted too, so the numbers match those in the script.
    for (int number = 1; std::getline(script, text); ++number) {
        const Line line{number, std::string(withoutComment(text))};
        try {
            if (!line.text.empty()) player.run(line);
        } catch (const PlayError&) {
            // What led up to the failure has to be written out before the error leaves, as nothing
            // else would pass it on.
            recorder.catchUp(player);
            throw;
        }
        recorder.catchUp(player);
    }
    // getline stops at a read error just as at the end of the script, so the two are told apart
    // here.
    if (script.bad()) throw PlayError("cannot read " + arguments.script);
    // Disagreements do not stop the script. They are reported together at its end, if nothing else
    // failed before.
    if (const auto& found = player.disagreements(); !found.empty()) {
        std::string report = "a room disagrees with its close-up:";
        for (const std::string& each : found) report += "\n  " + each;
        throw PlayError(report);
    }
}

}  // namespace
}  // namespace sevenlock

// Ends with 2 for a wrong command line, 1 for a script that failed and 0 otherwise.
int main(int argc, char** argv) {
    const auto arguments = sevenlock::parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!arguments) {
        std::cerr
            << "usage: playtest [--saves DIR] [--seed N] [--trace FILE] [--targets] [--agreement] [SCRIPT]\n";
        return 2;
    }
    try {
        sevenlock::play(*arguments);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
