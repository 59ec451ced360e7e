/*
 * Passes each file operation on to the system and returns its result, with the reason for a
 * failure in `errno`. Calls that go through `uninterrupted` start again when a signal cuts them
 * short; the others are tried once.
 */
#include "platform/desktop/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace sevenlock {
namespace {

template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

}  // namespace

int FileSystem::makeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The library reports through `error` alone, so its value is copied to where callers look.
    errno = error.value();
    return error ? -1 : 0;
}

int FileSystem::open(const std::string& path, int flags) {
    return uninterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0600); });
}

long FileSystem::read(int file, char* buffer, std::size_t size) {
    return uninterrupted([&] { return ::read(file, buffer, size); });
}

long FileSystem::write(int file, std::string_view bytes) {
    return uninterrupted([&] { return ::write(file, bytes.data(), bytes.size()); });
}

int FileSystem::sync(int file) {
    return uninterrupted([&] { return ::fsync(file); });
}

int FileSystem::close(int file) {
    // Not repeated on EINTR: Linux has freed the descriptor by then, and another thread may
    // already have been given the same number.
    return ::close(file);
}

int FileSystem::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

int FileSystem::remove(const std::string& path) {
    return ::unlink(path.c_str());
}

}  // namespace sevenlock
