#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/settings.h"
#include "host/shell.h"
#include "platform/local/screen_keyboard.h"
#include "platform/stage.h"

namespace sevenlock {

/// The game's levels, each with a fresh state record.
LevelTable levelTable(Storage& storage, const Settings& settings);

/// What to use in place of the app's own parts. Whatever is left empty is the app's own.
struct Substitutes {
    std::shared_ptr<DisplayAds> displayAds;
    std::shared_ptr<VideoAds> videoAds;
    std::shared_ptr<RatingPrompt> ratingPrompt;
    std::function<LevelTable(Storage&, const Settings&)> levels;
};

/// One run of the whole game, from its splash on. The services and the art must outlive it. Destroying it
/// saves nothing, like the end of a process.
class App {
public:
    App(const Services& services, Art& art, const Settings& settings, std::uint32_t seed,
        const Substitutes& substitutes = {});

    Stage& stage() { return stage_; }
    const ScreenKeyboard& keyboard() const { return *keyboard_; }
    Shell& host() { return *host_; }
    const LevelTable& levels() const { return levels_; }
    void deliver(DeviceEvent event);

private:
    LevelTable levels_;
    std::shared_ptr<DisplayAds> displayAds_;
    std::shared_ptr<VideoAds> videoAds_;
    std::shared_ptr<RatingPrompt> ratingPrompt_;
    std::unique_ptr<ScreenKeyboard> keyboard_;
    Stage stage_;  ///< After all that its clips refer to, so that they go first.
    Handle<Shell> host_;
};

}  // namespace sevenlock
