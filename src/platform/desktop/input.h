#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/services.h"
#include "platform/stage.h"

union SDL_Event;

namespace sevenlock {

class Window;

using DeviceListener = std::function<void(DeviceEvent)>;

/// Turns SDL's events into the stage's input and into device events. There is one pointer: whichever of the
/// mouse and the fingers presses first has it until it lets go.
class Input {
public:
    Input(const Window& window, Stage& stage, DeviceListener deliver);

    void handle(const SDL_Event& event);
    /// Tells the app even if it is inactive already, so that it saves what has happened since.
    void deactivate();

private:
    /// The mouse, or one finger on one screen.
    struct Source {
        std::int64_t screen = -1;
        std::int64_t finger = -1;

        bool operator==(const Source&) const = default;
    };

    void press(Source source, Point point);
    void move(Source source, Point point);
    void release(Source source, Point point);
    void handleMouseButton(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void setActive(bool active);

    const Window& window_;
    Stage& stage_;
    DeviceListener deliver_;
    std::optional<Source> holder_;
    bool active_ = true;
};

}  // namespace sevenlock
