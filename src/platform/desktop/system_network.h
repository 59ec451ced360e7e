#pragma once

#include "platform/services.h"

namespace sevenlock {

/// The machine's own interfaces. One is active if it is up, has a link and has an address.
class SystemNetwork final : public Network {
public:
    SystemNetwork();

    std::optional<std::vector<NetworkInterface>> interfaces() override;
    /// Whether they differ from what they were when this was last asked.
    bool changed();

private:
    std::optional<std::vector<NetworkInterface>> known_;
};

}  // namespace sevenlock
