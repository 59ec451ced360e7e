/*
 * Sends log lines to standard error under a common prefix, with debug lines only where NDEBUG is
 * not defined.
 */
#include "platform/desktop/stderr_log.h"

#include <cstdio>

namespace sevenlock {
namespace {

void print(const char* kind, std::string_view line) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "sevenlock: %s%.*s\n", kind, static_cast<int>(line.size()), line.data());
}

}  // namespace

void StderrLog::debug([[maybe_unused]] std::string_view line) {
#ifndef NDEBUG
    print("debug: ", line);
#endif
}

void StderrLog::failure(std::string_view line) {
    print("", line);
}

void StderrLog::defect(std::string_view line) {
    print("defect: ", line);
}

}  // namespace sevenlock
