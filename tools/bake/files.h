#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sevenlock::bake {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Of a file that `writeFile` has not finished.
inline constexpr const char* draftExtension = ".draft";

/// Nobody ever sees half of the file, so bakers may run side by side. Makes its folder if need be.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace sevenlock::bake
