/*
 * Starts a separate program to show a page and goes on at once. A started process is kept in
 * running_ until reap finds that it has ended. Failures to start and failures of the opener itself
 * meet in failed_, which reap reports once and resets.
 */
#include "platform/desktop/system_browser.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <utility>

namespace sevenlock {
namespace {

// A scheme is a colon with something before it and no slash earlier: "ab:c" has one, while
// "ab/c:d" and ":c" do not and count as paths in the assets.
bool hasScheme(std::string_view address) {
    const auto end = address.find_first_of(":/");
    return end != std::string_view::npos && end > 0 && address[end] == ':';
}

}  // namespace

SystemBrowser::SystemBrowser(std::string assets, Log& log, std::string opener)
    : assets_(std::move(assets)), log_(log), opener_(std::move(opener)) {}

void SystemBrowser::open(std::string_view address) {
    if (address.empty()) return;
    if (address.starts_with('-')) {
        log_.failure(fmt::format("refusing to open {}: it would be taken for an option", address));
        return;
    }
    std::string target = hasScheme(address) ? std::string(address) : fmt::format("{}/{}", assets_, address);
    // These point into opener_ and target, which must stay unchanged until the spawn returns. The
    // null ends the list.
    const std::array<char*, 3> arguments{opener_.data(), target.data(), nullptr};
    posix_spawn_file_actions_t actions;
    // These calls return their error number instead of setting errno. Each step runs only if those
    // before it succeeded, so the first error is the one logged.
    int error = ::posix_spawn_file_actions_init(&actions);
    if (error == 0) {
        // What the opener says goes nowhere: the game tells the player itself if the page does not open.
        // The browser outlives the game and must not hold its files, whatever the libraries below us opened.
        for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
            if (error == 0)
                error = ::posix_spawn_file_actions_addopen(&actions, output, "/dev/null", O_WRONLY, 0);
        }
        if (error == 0) error = ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        pid_t process = 0;
        if (error == 0)
            error = ::posix_spawnp(&process, opener_.c_str(), &actions, nullptr, arguments.data(), environ);
        ::posix_spawn_file_actions_destroy(&actions);
        if (error == 0) running_.push_back(process);
    }
    if (error != 0) {
        log_.failure(fmt::format("cannot open {} with {}: {}", target, opener_,
                                 std::generic_category().message(error)));
        failed_ = true;
    }
}

bool SystemBrowser::reap() {
    std::erase_if(running_, [this](pid_t process) {
        int status = 0;
        // Zero means still running, so the process stays in the list for the next call.
        if (::waitpid(process, &status, WNOHANG) == 0) return false;
        // Covers both an exit code other than 0 and an end by a signal.
        if (status != 0) {
            log_.failure(opener_ + " could not open a page");
            failed_ = true;
        }
        return true;
    });
    return std::exchange(failed_, false);
}

}  // namespace sevenlock
