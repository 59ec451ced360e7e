#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

namespace sevenlock {

/// Slots in memory, in the very form that they have on disk.
class MemoryStorage final : public Storage {
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    SlotData read(std::string_view slot) override;
    bool write(std::string_view slot, const SlotData& data) override;
    bool holds(std::string_view slot, const SlotData& data) override;
    void erase(std::string_view slot) override { files.erase(std::string(slot)); }
    void setAside(std::string_view slot) override;

    Files files;
    Files filesSetAside;
    bool full = false;  ///< Refuses every write.
    int writes = 0;     ///< Asked for so far, refused or not.
};

/// A phone without a screen or a speaker, which notes down what it is asked to do.
class FakeDevice final : public Log, public Sound, public Network, public Browser, public System {
public:
    std::string processor = "ARM";
    bool online = true;
    std::optional<std::vector<NetworkInterface>> listed;  ///< In place of the one that follows `online`.

    std::vector<std::string> effects;  ///< Every one played so far.
    std::string music;                 ///< The loop that is playing, if any.
    int musicStarts = 0;
    std::vector<std::string> opened;  ///< Addresses handed to the browser.
    bool browserWorks = true;         ///< Else no page that it is handed opens.
    int unopened = 0;                 ///< Pages that did not open, not yet told to the app.
    std::vector<std::string> failures;
    std::vector<std::string> defects;  ///< Not yet reported by the Player.
    bool quitRequested = false;

private:
    void debug(std::string_view) override {}
    void failure(std::string_view line) override { failures.emplace_back(line); }
    void defect(std::string_view line) override { defects.emplace_back(line); }
    void play(std::string_view name) override { effects.emplace_back(name); }
    void loop(std::string_view name) override;
    void stopAll() override { music.clear(); }
    std::optional<std::vector<NetworkInterface>> interfaces() override;
    void open(std::string_view address) override;
    std::string architecture() const override { return processor; }
    void quit() override { quitRequested = true; }
};

}  // namespace sevenlock
