#pragma once

#include <optional>
#include <string>

#include "desktop/process.h"
#include "platform/desktop/image.h"
#include "platform/geometry.h"

struct _XDisplay;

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
    void click(Point onStage) const;
    /// What a window manager does for a window's close button.
    void askWindowsToClose() const;

private:
    std::optional<Process> server_;
    std::string name_ = ":";
    _XDisplay* display_ = nullptr;
};

}  // namespace sevenlock
