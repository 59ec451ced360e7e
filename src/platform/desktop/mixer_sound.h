#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services.h"

namespace sevenlock {

/// Plays the sounds among the assets, or nothing if there is no audio device. Opening a device can take
/// seconds, so all of it happens on a thread of its own. It must not outlive the Window. A sound is not
/// needed to play: one that is missing or damaged is reported once and left out.
class MixerSound final : public Sound {
public:
    MixerSound(const std::string& assets, Log& log);

    void play(std::string_view name) override;
    void loop(std::string_view name) override;
    void stopAll() override;

    /// Reports the sounds that have turned out to be missing or damaged since the last call. Throws if the
    /// thread has met anything else, and stopped.
    void check();

private:
    class Mixer;
    using Command = std::function<void(Mixer&)>;

    void send(Command command);
    void work(const std::stop_token& stop, const std::string& folder);

    std::mutex mutex_;
    std::condition_variable_any sent_;
    std::deque<Command> commands_;
    std::vector<std::string> unreadable_;  ///< Not reported yet.
    std::exception_ptr failure_;
    Log& log_;
    std::jthread worker_;  ///< Last, so that it ends before what it uses.
};

}  // namespace sevenlock
