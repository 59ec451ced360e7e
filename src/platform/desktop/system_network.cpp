#include "platform/desktop/system_network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <map>
#include <utility>

namespace sevenlock {
namespace {

bool usable(const ifaddrs& entry) {
    constexpr unsigned linked = IFF_UP | IFF_RUNNING;
    return (entry.ifa_flags & linked) == linked && entry.ifa_addr != nullptr &&
           (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

SystemNetwork::SystemNetwork() {
    known_ = interfaces();
}

std::optional<std::vector<NetworkInterface>> SystemNetwork::interfaces() {
    ifaddrs* entries = nullptr;
    if (::getifaddrs(&entries) < 0) return std::nullopt;
    std::map<std::string, bool> activity;
    // One that was unplugged stays listed, as inactive: an empty list would not say that it was lost.
    if (known_) {
        for (const NetworkInterface& earlier : *known_) activity[earlier.name] = false;
    }
    // An interface has an entry for each of its addresses.
    for (const ifaddrs* entry = entries; entry != nullptr; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_LOOPBACK) == 0) activity[entry->ifa_name] |= usable(*entry);
    }
    ::freeifaddrs(entries);

    std::vector<NetworkInterface> result;
    result.reserve(activity.size());
    for (const auto& [name, active] : activity) result.push_back({name, active});
    return result;
}

bool SystemNetwork::changed() {
    const auto before = std::exchange(known_, interfaces());
    return before != known_;
}

}  // namespace sevenlock
