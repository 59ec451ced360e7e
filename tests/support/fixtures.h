/*
 * Gives tests a temporary folder that vanishes with its object, a log that collects failures, and
 * a polling wait for things outside the test's control.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"

namespace sevenlock {

class ScratchFolder {
public:
    // mkdtemp creates the folder and replaces the X's in path_ itself, so path_ holds the real
    // name afterwards.
    ScratchFolder() : path_(testing::TempDir() + "sevenlock-XXXXXX") { ::mkdtemp(path_.data()); }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(*this / name) << text;
    }
    std::string read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string, just like an empty file.
        return (std::ostringstream() << std::ifstream(*this / name).rdbuf()).str();
    }

private:
    std::string path_;
};

// Failures are kept for the test to inspect, whereas a defect fails the test at once.
struct FailureLog final : Log {
    std::vector<std::string> failures;

    void debug(std::string_view /*line*/) override {}
    void failure(std::string_view line) override { failures.emplace_back(line); }
    void defect(std::string_view line) override { ADD_FAILURE() << line; }
};

/// Waits for something outside the test, long enough for a busy machine.
template <class Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The condition is tried before the clock is looked at, so it runs at least once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace sevenlock
