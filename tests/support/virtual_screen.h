#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/desktop/image.h"
#include "platform/geometry.h"
#include "support/process.h"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own name for a display

namespace sevenlock {

/// An X server of the test's own, on which the game's window opens at 1600 × 960, in the middle.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    /// For the variable DISPLAY.
    const std::string& name() const { return name_; }
    /// What the screen shows where the window opens.
    Image look() const;
    /// Whether nothing has been drawn in the middle of it yet.
    bool blank() const;
    void click(Point onStage) const;
    void pressKey(const std::string& key) const;
    /// What a window manager does for a window's close button.
    void askWindowsToClose() const;
    void hideWindows() const;
    /// As another program may, without asking.
    void destroyWindows() const;
    /// The width of the largest icon that a window has set for itself, 0 if none has.
    long widestIcon() const;

private:
    void forEachWindow(const std::function<void(unsigned long)>& visit) const;

    std::optional<Process> server_;
    std::string name_ = ":";
    _XDisplay* display_ = nullptr;
};

}  // namespace sevenlock
