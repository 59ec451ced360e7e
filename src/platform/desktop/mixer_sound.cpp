#include "platform/desktop/mixer_sound.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>
#include <set>
#include <utility>

#include "platform/desktop/sdl_support.h"
#include "platform/sound_file.h"

namespace sevenlock {
namespace {

// NOLINTNEXTLINE(cert-dcl50-cpp): the driver calls it so, and it reads none of its arguments.
extern "C" void ignoreReport(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                             const char* /*format*/, ...) {}

/// The lowest layer of Linux sound writes to standard error, at length, that a machine has no sound card.
/// SDL loads it later by the same name and so gets it quiet; the game says once, itself, that it is silent.
void quietenTheSoundDriver() {
    void* driver = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (driver == nullptr) return;
    using Reporter = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetReporter = int (*)(Reporter);
    const auto set = reinterpret_cast<SetReporter>(dlsym(driver, "snd_lib_error_set_handler"));
    if (set != nullptr) set(&ignoreReport);
}

}  // namespace

class MixerSound::Mixer {
public:
    explicit Mixer(std::string folder)
        : folder_(std::move(folder)),
          open_(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 2048, nullptr, 0) == 0) {}

    ~Mixer() {
        music_.reset();
        effects_.clear();
        if (open_) Mix_CloseAudio();
    }

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    bool open() const { return open_; }

    /// Whatever could not be read since the last look, each sound once in a run.
    std::vector<std::string> takeUnreadable() { return std::exchange(unreadable_, {}); }

    void play(const std::string& name) {
        if (unusable_.contains(name)) return;
        auto& effect = effects_[name];
        if (!effect) effect.reset(Mix_LoadWAV(pathOf(name).c_str()));
        if (!effect) return leaveOut(name);
        Mix_PlayChannel(anyChannel, effect.get(), 0);
    }

    /// Streamed from its file, which the mixer rewinds without a gap.
    void loop(const std::string& name) {
        music_.reset();
        if (unusable_.contains(name)) return;
        music_.reset(Mix_LoadMUS(pathOf(name).c_str()));
        if (!music_) return leaveOut(name);
        Mix_FadeInMusic(music_.get(), forever, fadeInMilliseconds);
    }

    void stopAll() {
        Mix_HaltChannel(anyChannel);
        music_.reset();
    }

private:
    static constexpr int anyChannel = -1;
    static constexpr int forever = -1;
    /// A loop starts amid the echoes of its own end, which would click.
    static constexpr int fadeInMilliseconds = 150;

    std::string pathOf(const std::string& name) const { return folder_ + soundFile(name); }
    void leaveOut(const std::string& name) {
        effects_.erase(name);
        unusable_.insert(name);
        unreadable_.emplace_back(sdlError("cannot read the sound " + pathOf(name)).what() +
                                 std::string("; playing on without it"));
    }

    std::string folder_;
    bool open_;
    std::set<std::string> unusable_;
    std::vector<std::string> unreadable_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

MixerSound::MixerSound(const std::string& assets, Log& log)
    : log_(log),
      worker_([this, folder = assets + "/"](const std::stop_token& stop) { work(stop, folder); }) {}

void MixerSound::play(std::string_view name) {
    send([name = std::string(name)](Mixer& mixer) { mixer.play(name); });
}

void MixerSound::loop(std::string_view name) {
    send([name = std::string(name)](Mixer& mixer) { mixer.loop(name); });
}

void MixerSound::stopAll() {
    send(&Mixer::stopAll);
}

void MixerSound::check() {
    std::vector<std::string> unreadable;
    {
        const std::lock_guard lock(mutex_);
        if (failure_) std::rethrow_exception(failure_);
        unreadable = std::exchange(unreadable_, {});
    }
    for (const std::string& line : unreadable) log_.failure(line);
}

void MixerSound::send(Command command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    sent_.notify_one();
}

/// Anything else that it meets stops the sound, and the game with it, with a line that says what it was.
void MixerSound::work(const std::stop_token& stop, const std::string& folder) {
    const ForeignThread thread;
    std::exception_ptr failure;
    try {
        quietenTheSoundDriver();
        Mixer mixer(folder);
        if (!mixer.open()) log_.debug(sdlError("playing without sound").what());
        std::unique_lock lock(mutex_);
        while (sent_.wait(lock, stop, [this] { return !commands_.empty(); })) {
            const Command command = std::move(commands_.front());
            commands_.pop_front();
            lock.unlock();
            if (mixer.open()) command(mixer);
            std::vector<std::string> unreadable = mixer.takeUnreadable();
            lock.lock();
            unreadable_.insert(unreadable_.end(), unreadable.begin(), unreadable.end());
        }
        return;
    } catch (const std::exception& error) {
        failure =
            std::make_exception_ptr(std::runtime_error(std::string("the sound stopped: ") + error.what()));
    } catch (...) {
        failure = std::make_exception_ptr(std::runtime_error("the sound stopped on an unknown failure"));
    }
    const std::lock_guard lock(mutex_);
    failure_ = failure;
}

}  // namespace sevenlock
