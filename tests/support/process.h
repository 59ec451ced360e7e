#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace sevenlock {

/// A child process that does not outlive its owner, even if the test crashes.
class Process {
public:
    explicit Process(std::vector<std::string> command) {
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        id_ = ::fork();
        if (id_ != 0) return;
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::execvp(arguments[0], arguments.data());
        ::_exit(127);
    }
    ~Process() {
        signal(SIGTERM);
        if (wait() < 0) signal(SIGKILL);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// 0 once it has ended.
    pid_t id() const { return id_; }

    void signal(int number) const {
        if (id_ > 0) ::kill(id_, number);
    }

    /// Its exit status, or -1 if it does not end or a signal ends it.
    int wait() {
        int status = 0;
        if (id_ <= 0 || !eventually([&] { return ::waitpid(id_, &status, WNOHANG) == id_; })) return -1;
        id_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id_;
};

}  // namespace sevenlock
