#pragma once

#include "platform/services.h"

namespace sevenlock {

/// The machine's own interfaces. One is active if it is up, has a link and has an address.
class SystemNetwork final : public Network {
public:
    SystemNetwork();
    ~SystemNetwork() override;
    SystemNetwork(const SystemNetwork&) = delete;
    SystemNetwork& operator=(const SystemNetwork&) = delete;

    std::optional<std::vector<NetworkInterface>> interfaces() override;
    /// Whether they differ from what they were when this was last asked. Where the system tells of changes,
    /// it lists them only once it has.
    bool changed();
    /// A file that can be read once the system's interfaces or their addresses may have changed, to ask
    /// `changed` then. -1 where the system does not tell: then it has to be asked now and then.
    int notices() const { return notices_; }

private:
    int notices_ = -1;
    std::optional<std::vector<NetworkInterface>> known_;
};

}  // namespace sevenlock
