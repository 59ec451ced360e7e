#pragma once

// Small helpers for the text of attributes.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sevenlock::bake {

/// Something that an artist must mend. Whoever catches it knows the file and the line.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view blanks = " \t\r\n";
inline constexpr std::string_view blanksAndCommas = " \t\r\n,";

std::string_view trimmed(std::string_view text);
/// The trimmed parts between any of the separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);
/// The trimmed parts before and after the first separator. A Mistake without one.
std::pair<std::string_view, std::string_view> splitPair(std::string_view text, char separator);
std::string inQuotes(std::string_view text);

/// Takes a number off the front of `text`, if one stands there.
std::optional<double> takeNumber(std::string_view& text);
/// Nothing unless the whole text is a number.
std::optional<double> asNumber(std::string_view text);
/// A Mistake unless the whole text is a number.
double numberOf(std::string_view text);
/// Without needless decimals.
std::string printed(double value);

/// 24 hexadecimal digits that stand for the bytes.
std::string hashOf(std::string_view bytes);
inline constexpr std::size_t hashLength = 24;

}  // namespace sevenlock::bake
