#include "platform/desktop/system_network.h"

#include <gmock/gmock.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace sevenlock {
namespace {

/// What the child below found, by its exit status.
enum Finding : int {
    asExpected,
    noNotices,
    toldOfNothing,
    changedUntold,
    cannotChangeTheLink,
    notToldOfTheChange,
    listsTheLoopback,
    toldTwice,
    noNamespace = 77,
};

bool readableWithin(int descriptor, int milliseconds) {
    pollfd ready{.fd = descriptor, .events = POLLIN};
    return ::poll(&ready, 1, milliseconds) == 1;
}

/// In a network of its own, where nothing else changes, it brings the loopback interface up: a change that
/// the system tells of, though the game's list leaves that interface out.
Finding watchTheLoopbackComeUp() {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return noNamespace;
    SystemNetwork network;
    if (network.notices() < 0) return noNotices;
    if (readableWithin(network.notices(), 200)) return toldOfNothing;
    if (network.changed()) return changedUntold;

    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    if (socket < 0 || ::ioctl(socket, SIOCGIFFLAGS, &loopback) != 0) return cannotChangeTheLink;
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    if (::ioctl(socket, SIOCSIFFLAGS, &loopback) != 0) return cannotChangeTheLink;
    ::close(socket);

    if (!readableWithin(network.notices(), 5000)) return notToldOfTheChange;
    if (network.changed()) return listsTheLoopback;
    // Asking took all that the system had said.
    if (readableWithin(network.notices(), 200)) return toldTwice;
    return asExpected;
}

// The game lists the interfaces only once the system says that something changed, rather than every second.
TEST(SystemNetwork, ListsTheInterfacesAgainOnlyWhenTheSystemTellsOfAChange) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(watchTheLoopbackComeUp());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == noNamespace) GTEST_SKIP() << "this machine allows no network namespace";
    EXPECT_EQ(WEXITSTATUS(status), asExpected);
}

}  // namespace
}  // namespace sevenlock
