/*
 * Renders the game's own scores and checks the resulting samples for length, smooth looping and
 * silent ends. Small scores written in place then test the parser's messages and which files a
 * second bake touches.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "bake/files.h"
#include "bake/sound/bake_sounds.h"
#include "bake/sound/synthesiser.h"
#include "platform/sound_file.h"

namespace sevenlock::bake {
namespace {

namespace fs = std::filesystem;

// The score lies beside the sound file's path in the source folder and differs only in its
// extension.
Samples render(const char* name) {
    const fs::path file = (fs::path(SOURCE_FOLDER) / soundFile(name)).replace_extension(".score");
    return synthesise(parseScore(readFile(file).value(), file));
}

TEST(Sound, TheMusicIsLongAndJoinsAsSmoothlyAsItPlays) {
    for (const char* name : {"bgSound", "gameSound"}) {
        const Samples music = render(name);
        const std::size_t end = music.size();
        ASSERT_GE(end, 45U * sampleRate) << name;
        // A click is a sudden bend in the wave.
        const auto sharpestBend = [&](std::size_t from, std::size_t to) {
            // The bend is the second difference of three neighbouring samples: 0, 1, 2 give 0,
            // while 0, 1, 0 give 2. The modulo wraps past the end to the start as a loop does, and
            // from must be at least 1, since at - 1 is unsigned.
            double bend = 0;
            for (std::size_t at = from; at < to; ++at) {
                bend = std::max(
                    bend, std::abs(music[(at - 1) % end] - 2 * music[at % end] + music[(at + 1) % end]));
            }
            return bend;
        };
        // The first range covers the two places whose neighbours straddle the join, the second the
        // 499 places before it. Measuring against the music itself avoids a fixed limit that would
        // depend on loudness.
        EXPECT_LT(sharpestBend(end - 1, end + 1), 2 * sharpestBend(end - 500, end - 1)) << name;
    }
}

TEST(Sound, EveryEffectIsShortAndStartsAndEndsInSilence) {
    for (const char* name : {"Button", "button", "object", "click", "numtext"}) {
        const Samples effect = render(name);
        // The lower limit is a fiftieth of a second. It has to be an ASSERT, because front and
        // back below need a sample to read.
        ASSERT_GT(effect.size(), sampleRate / 50U) << name;
        EXPECT_LT(effect.size(), 2U * sampleRate) << name;
        EXPECT_LT(std::abs(effect.front()) + std::abs(effect.back()), 0.002) << name;
    }
}

TEST(Sound, AFaultyScoreIsRefusedWithItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"# slow\ntempo 0", "2: \"0\" is not a number from 20"},
        {"tempo", "1: \"tempo\" takes one number"},
        {"voice a\ntempo 90", "2: settings come before"},
        {"voice a\nvoice a", "2: a voice needs a name of its own"},
        {"voice a wobble=1", "1: a voice has no \"wobble\""},
        {"voice a partials=1", "1: \"\" is not a number"},
        {"voice a\nb C4", "2: \"b\" is neither"},
        {"voice a\na F#4 H4", "2: \"H4\" is not a note"},
        {"voice a\na C", "2: \"C\" is not a note"},
        {"bar 3\nvoice a\na C4:2 D4 |", "3: a bar line in the middle"},
        {"loop 1\nvoice a\na C4:4\na D4", "4: the voice plays past the end"},
        {"voice a\na -", "2: the score has no notes"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(
            [&] { parseScore(each.first, "x.score"); },
            testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("x.score:" + each.second)));
    }
}

TEST(Sound, OnlyWhatChangedIsRenderedAgain) {
    // The process id keeps test runs that happen at the same time out of each other's folder.
    const fs::path folder = fs::path(testing::TempDir()) / ("sevenlock-sound-" + std::to_string(getpid()));
    const fs::path out = folder / "out";
    fs::create_directories(folder);
    for (const char* file : {"kept.score", "changed.score", "gone.score"}) {
        std::ofstream(folder / file) << "voice a\na C4";
    }
    bakeSounds(folder, out);
    const auto longAgo = fs::last_write_time(out / "kept.ogg") - std::chrono::hours(1);
    // Set back an hour, the file would show a new time if it were rendered again. It is now also
    // older than its score, so a bake that merely compared the two times would fail here.
    fs::last_write_time(out / "kept.ogg", longAgo);
    // Must be read before the second bake overwrites the file. The added note makes the new one
    // larger.
    const auto shortSize = fs::file_size(out / "changed.ogg");

    std::ofstream(folder / "changed.score") << "voice a\na C4 D4";
    fs::remove(folder / "gone.score");
    bakeSounds(folder, out);
    EXPECT_TRUE(fs::last_write_time(out / "kept.ogg") == longAgo);
    EXPECT_GT(fs::file_size(out / "changed.ogg"), shortSize);
    EXPECT_FALSE(fs::exists(out / "gone.ogg"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace sevenlock::bake
