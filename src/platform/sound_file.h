#pragma once

#include <string>
#include <string_view>

namespace sevenlock {

inline constexpr const char* soundExtension = ".ogg";

/// Where a sound lies among the assets. A capital becomes an underscore and the small letter, since some
/// disks cannot tell "Button" from "button".
inline std::string soundFile(std::string_view name) {
    std::string file = "sound/";
    for (const char letter : name) {
        const bool capital = letter >= 'A' && letter <= 'Z';
        if (capital) file += '_';
        file += capital ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return file + soundExtension;
}

}  // namespace sevenlock
