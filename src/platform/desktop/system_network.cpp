#include "platform/desktop/system_network.h"

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>
#include <utility>

namespace sevenlock {
namespace {

bool usable(const ifaddrs& entry) {
    constexpr unsigned linked = IFF_UP | IFF_RUNNING;
    return (entry.ifa_flags & linked) == linked && entry.ifa_addr != nullptr &&
           (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

/// The kernel's messages of links and addresses that come and go, or -1.
int openNotices() {
    const int notices = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (notices < 0) return -1;
    sockaddr_nl groups{.nl_family = AF_NETLINK,
                       .nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR};
    if (::bind(notices, reinterpret_cast<const sockaddr*>(&groups), sizeof groups) < 0) {
        ::close(notices);
        return -1;
    }
    return notices;
}

/// Whether the kernel has said anything since the last time, which it is then done saying.
bool drain(int notices) {
    bool told = false;
    for (std::array<char, 8192> message{};;) {
        const auto received = ::recv(notices, message.data(), message.size(), 0);
        // ENOBUFS: more came than the socket could hold.
        if (received > 0 || (received < 0 && errno == ENOBUFS)) {
            told = true;
        } else if (received == 0 || errno != EINTR) {
            return told;
        }
    }
}

}  // namespace

SystemNetwork::SystemNetwork() : notices_(openNotices()) {
    known_ = interfaces();
}

SystemNetwork::~SystemNetwork() {
    if (notices_ >= 0) ::close(notices_);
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
    // The list takes a dozen calls to the system.
    if (notices_ >= 0 && !drain(notices_)) return false;
    const auto before = std::exchange(known_, interfaces());
    return before != known_;
}

}  // namespace sevenlock
