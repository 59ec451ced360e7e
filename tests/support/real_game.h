#pragma once

#include "platform/desktop/renderer.h"
#include "platform/desktop/software_canvas.h"
#include "playtest/player.h"
#include "support/virtual_screen.h"

namespace sevenlock {

/// The real program in a real window. A headless twin gets the same taps, and says where to click and what
/// the screen should come to show. Whatever does not happen in time throws.
class RealGame {
public:
    RealGame();

    /// `wrapper` is a command to run it under, and `audio` an SDL audio driver.
    void launch(std::vector<std::string> wrapper = {}, const std::string& audio = "dummy");
    /// What `launch` runs, on the same screen and saves.
    std::vector<std::string> command(const std::string& audio = "dummy") const;
    /// From the splash, through the host's pages.
    void goToMenu();
    /// From the menu to a level's title page.
    void openLevel(int level);
    void click(const std::string& path) { click(twin.pointOn(path), path); }
    /// Plays the taps and waits of a trace that the twin has been through already.
    void replay(std::string_view trace);
    void awaitSameScreen(const std::string& after);

    std::string savesFolder() const { return data_ / "sevenlock"; }

    VirtualScreen screen;
    std::optional<Process> process;
    Player twin;

private:
    void click(Point point, const std::string& what);
    void awaitSave();

    ScratchFolder data_;
    SoftwareCanvas expected_{1600, 960};
    Renderer renderer_;
};

}  // namespace sevenlock
