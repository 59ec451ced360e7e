#pragma once

#include <memory>
#include <string>

#include "platform/desktop/file_storage.h"
#include "platform/desktop/input.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/system_browser.h"
#include "platform/desktop/system_network.h"
#include "platform/desktop/window.h"
#include "platform/picture_pack.h"

namespace sevenlock {

/// A desktop computer as the game's device: a window, and the real services.
class Desktop final : private System {
public:
    struct Config {
        std::string title;
        std::string assets;
        std::string architecture;  ///< What it claims to be, since it stands in for a phone.
        std::string icon;          ///< The window's, a picture of the picture pack. None if empty.
    };

    /// Makes the window, hidden until `run`. Throws if there is no display, or if another copy of the game
    /// plays on the same saved games.
    Desktop(Config config, Log& log);

    Services services() { return {log_, storage_, sound_, network_, browser_, *this}; }
    /// Shows the window, and the stage in it until the player or the app quits. Throws if an asset is missing
    /// or damaged.
    void run(Stage& stage, const DeviceListener& deliver);

private:
    std::string architecture() const override { return config_.architecture; }
    void quit() override;

    bool claimSaves();
    void showIcon();

    Config config_;
    Log& log_;
    FileStorage storage_;
    bool claimed_;  ///< Before the window, so that a second copy leaves before it shows one.
    std::shared_ptr<PicturePack> pack_;  ///< For the icon, and for the frames.
    Window window_;
    MixerSound sound_;
    SystemNetwork network_;
    SystemBrowser browser_;
};

}  // namespace sevenlock
