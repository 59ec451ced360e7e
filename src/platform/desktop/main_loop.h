#pragma once

#include <chrono>
#include <vector>

#include "platform/desktop/input.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/window.h"

namespace sevenlock {

/// Drives a stage in a window, in real time. It draws only what changes, and sleeps while nothing is due.
class MainLoop {
public:
    /// `chores` runs about once a second, for whatever has to be polled, `shown` once the first frame is on
    /// the screen, for what can wait until then, and each watch as soon as its file can be read.
    MainLoop(Window& window, Renderer& renderer, Stage& stage, DeviceListener deliver, Callback chores,
             Callback shown = {}, std::vector<Window::Watch> watches = {});

    /// Returns when the window is closed or the process is told to end, after deactivating the app and
    /// telling it that it is quitting. Throws if an asset is damaged or an event's handler throws; the app
    /// is told in the first case only.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void leave();
    void turn();
    void advance();
    void dispatch(const SDL_Event& event);
    void draw();
    Clock::time_point wakeTime() const;

    Window& window_;
    Stage& stage_;
    DeviceListener deliver_;
    Callback chores_;
    Callback shown_;
    std::vector<Window::Watch> watches_;
    Input input_;
    Renderer& renderer_;
    Clock::time_point origin_;  ///< When the stage's clock read zero, had it never stood still.
    Clock::time_point nextFrame_;
    Clock::time_point nextChores_;
    bool drawPending_ = true;
    bool ending_ = false;
};

}  // namespace sevenlock
