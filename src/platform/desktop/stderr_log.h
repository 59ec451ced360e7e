#pragma once

#include "platform/log.h"

namespace sevenlock {

/// Writes to standard error, a whole line at a time, from any thread.
class StderrLog final : public Log {
public:
    void debug(std::string_view line) override;
    void failure(std::string_view line) override;
    void defect(std::string_view line) override;
};

}  // namespace sevenlock
