#pragma once

#include <string_view>

namespace sevenlock {

class Log {
public:
    virtual ~Log() = default;
    /// What a developer may want to follow. A release build drops it.
    virtual void debug(std::string_view line) = 0;
    /// Something outside the game went wrong, such as a refused save. Play goes on.
    virtual void failure(std::string_view line) = 0;
    /// The code and the art disagree, such as over a missing child. Play goes on; a test fails.
    virtual void defect(std::string_view line) = 0;
};

}  // namespace sevenlock
