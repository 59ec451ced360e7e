#pragma once

#include "engine/level.h"

namespace sevenlock {

/// The strip `pannals`: two buttons that move its `content` a page at a time.
class InventoryScroller : public LevelClip {
public:
    /// Which presses clear the selection.
    enum class Deselects : std::uint8_t { whenItMoves, always, never };

    struct Config {
        Point page = {0, -380};  ///< Where `content` stands on the second page.
        int pages = 4;
        Time duration = 1300ms;
        std::string nextButton = "mov_up1";
        std::string previousButton = "mov_dwn";
        Event previousEvent = Event::press;
        Deselects deselects = Deselects::whenItMoves;
        bool handCursor = true;
    };

    explicit InventoryScroller(Config config) : config_(std::move(config)) {}

private:
    void onFrame(int frame) override;
    void turn(int pages);

    Config config_;
};

/// Closes the examine panel and clears the selection.
class PanelCloseButton : public LevelClip {
    void onFrame(int frame) override;
};

}  // namespace sevenlock
