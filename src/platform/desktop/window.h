#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>

#include "platform/desktop/canvas.h"
#include "platform/stage.h"

union SDL_Event;

namespace sevenlock {

/// The game's one window: resizable, and of the stage's shape at first. SDL runs for as long as it lives.
class Window {
public:
    /// Throws if there is no display. Unless `shown` is false it is shown at once; otherwise it waits hidden,
    /// without a canvas, for `show`.
    explicit Window(const std::string& title, bool shown = true);
    ~Window();

    /// Chooses the canvas and shows the window. Without a graphics card that takes most of a launch, so
    /// whatever can go on beside it is best started first.
    void show();
    /// Once it is shown.
    Canvas& canvas() const;
    /// False while it is minimised or hidden.
    bool visible() const;
    /// The time between two pictures of the screen that it is on.
    Time refreshPeriod() const;
    /// From the coordinates of mouse events.
    Point toStage(int x, int y) const;

    /// A file to wait on beside the display, and what to do when it can be read.
    struct Watch {
        int descriptor;
        Callback ready;
    };
    /// Sleeps until the display may have events for SDL to take, or until the time is up, reading nothing
    /// meanwhile: SDL's own wait reads an X display a dozen times over each time it wakes, and serves only
    /// where the display is not X. The watches that become readable are called. False if there is no event
    /// to take.
    bool await(std::chrono::milliseconds timeout, std::span<const Watch> watches = {});

    /// From the bytes of a picture file. False if they make no picture.
    bool setIcon(const std::string& picture);
    void setCursor(Cursor cursor);
    /// Takes typed text, and on a device without keys shows the keyboard.
    void setTyping(bool typing);
    /// Whether the event says that something outside the game has destroyed the window, which is as good as
    /// closing it. What is done to it from then on is let fail quietly.
    bool destroyedBy(const SDL_Event& event) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sevenlock
