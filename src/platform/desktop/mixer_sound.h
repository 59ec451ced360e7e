#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services.h"

namespace sevenlock {

/// Plays the sounds among the assets, or nothing if there is no audio device. Opening a device can take
/// seconds, so all of it happens on a thread of its own. It must not outlive the Window.
class MixerSound final : public Sound {
public:
    MixerSound(const std::string& assets, Log& log);

    void play(std::string_view name) override;
    void loop(std::string_view name) override;
    void stopAll() override;

    /// Throws if a sound has turned out to be missing or damaged.
    void check();

private:
    class Mixer;
    using Command = std::function<void(Mixer&)>;

    void send(Command command);
    void work(const std::stop_token& stop, const std::string& folder, Log& log);

    std::mutex mutex_;
    std::condition_variable_any sent_;
    std::deque<Command> commands_;
    std::exception_ptr failure_;
    std::jthread worker_;  ///< Last, so that it ends before what it uses.
};

}  // namespace sevenlock
