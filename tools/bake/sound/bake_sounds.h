#pragma once

#include <filesystem>

namespace sevenlock::bake {

/// Renders each `<name>.score` in `sources` to `<name>.ogg` in `out`, unless that is up to date, and removes
/// the sounds whose score has gone. Throws a std::runtime_error that names the file and line at fault.
void bakeSounds(const std::filesystem::path& sources, const std::filesystem::path& out);

}  // namespace sevenlock::bake
