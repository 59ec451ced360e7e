#include "platform/desktop/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace sevenlock {
namespace {

using Path = std::filesystem::path;

/// A relative path is ignored: the saves would move with the working folder.
std::optional<Path> folderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || !Path(value).is_absolute()) return std::nullopt;
    return value;
}

Path homeFolder() {
    if (auto home = folderNamedBy("HOME")) return *home;
    // The reentrant form: the other would share its answer with every thread that asks.
    passwd entry{};
    passwd* user = nullptr;
    std::array<char, 4096> buffer{};
    ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &user);
    return user != nullptr ? Path(user->pw_dir) : std::filesystem::temp_directory_path();
}

}  // namespace

std::string dataFolder() {
    const auto chosen = folderNamedBy("XDG_DATA_HOME");
    return (chosen ? *chosen : homeFolder() / ".local/share") / "sevenlock";
}

std::string assetsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/sevenlock";
}

}  // namespace sevenlock
