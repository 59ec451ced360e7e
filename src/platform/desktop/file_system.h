#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sevenlock {

/// The operating system's file calls, one by one, so that a test can make each of them fail. As those calls
/// do, they give -1 and set `errno` on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    /// With the folders above it. One that exists is no failure.
    virtual int makeFolder(const std::string& path);
    virtual int open(const std::string& path, int flags);
    virtual long read(int file, char* buffer, std::size_t size);
    virtual long write(int file, std::string_view bytes);
    virtual int sync(int file);
    virtual int close(int file);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
};

}  // namespace sevenlock
