#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace sevenlock {

/// Hands addresses to the desktop's opener, without a shell and without waiting for it.
class SystemBrowser final : public Browser {
public:
    SystemBrowser(std::string assets, Log& log, std::string opener = "xdg-open");

    void open(std::string_view address) override;
    /// Collects the openers that have ended, and logs those that failed. Call it now and then. True if a page
    /// has failed to open since the last call.
    bool reap();

private:
    std::string assets_;
    Log& log_;
    std::string opener_;
    std::vector<int> running_;
    bool failed_ = false;
};

}  // namespace sevenlock
