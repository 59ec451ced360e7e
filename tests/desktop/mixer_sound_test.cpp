#include "platform/desktop/mixer_sound.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/sound_file.h"
#include "support/fixtures.h"

namespace sevenlock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A sound is not needed to play: an empty or damaged one is reported once, and the game goes on without it.
TEST(MixerSound, ASoundThatCannotBeReadIsReportedOnceAndLeftOut) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ScratchFolder assets;
    std::filesystem::create_directory(assets / "sound");
    assets.write(soundFile("empty"), "");
    assets.write(soundFile("torn"), "OggS\x01\x02");
    assets.write(soundFile("last"), "");
    FailureLog log;
    MixerSound sound(assets.path(), log);

    for (int twice = 0; twice < 2; ++twice) {
        sound.play("empty");
        sound.loop("torn");
        sound.play("missing");
    }
    sound.stopAll();
    // The commands run in turn, so once the last is reported the others have run.
    sound.play("last");
    ASSERT_TRUE(eventually([&] { return sound.check(), log.failures.size() >= 4; }));
    EXPECT_THAT(log.failures, ElementsAre(HasSubstr(soundFile("empty")), HasSubstr(soundFile("torn")),
                                          HasSubstr(soundFile("missing")), HasSubstr(soundFile("last"))));
    EXPECT_NO_THROW(sound.check());
}

}  // namespace
}  // namespace sevenlock
