#include "platform/desktop/mixer_sound.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>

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

    void play(const std::string& name) {
        auto& effect = effects_[name];
        if (!effect) effect.reset(Mix_LoadWAV(pathOf(name).c_str()));
        if (!effect) throw unreadable(name);
        Mix_PlayChannel(anyChannel, effect.get(), 0);
    }

    /// Streamed from its file, which the mixer rewinds without a gap.
    void loop(const std::string& name) {
        music_.reset(Mix_LoadMUS(pathOf(name).c_str()));
        if (!music_) throw unreadable(name);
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
    std::runtime_error unreadable(const std::string& name) const {
        return sdlError("cannot read the sound " + pathOf(name));
    }

    std::string folder_;
    bool open_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

MixerSound::MixerSound(const std::string& assets, Log& log)
    : worker_([this, folder = assets + "/", &log](const std::stop_token& stop) { work(stop, folder, log); }) {
}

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
    const std::lock_guard lock(mutex_);
    if (failure_) std::rethrow_exception(failure_);
}

void MixerSound::send(Command command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    sent_.notify_one();
}

void MixerSound::work(const std::stop_token& stop, const std::string& folder, Log& log) {
    const ForeignThread thread;
    quietenTheSoundDriver();
    Mixer mixer(folder);
    if (!mixer.open()) log.debug(sdlError("playing without sound").what());

    std::unique_lock lock(mutex_);
    while (sent_.wait(lock, stop, [this] { return !commands_.empty(); })) {
        const Command command = std::move(commands_.front());
        commands_.pop_front();
        lock.unlock();
        try {
            if (mixer.open()) command(mixer);
            lock.lock();
        } catch (const std::runtime_error&) {
            lock.lock();
            failure_ = std::current_exception();
        }
    }
}

}  // namespace sevenlock
