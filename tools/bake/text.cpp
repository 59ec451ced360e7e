/*
 * Trims, splits, reads and prints the short texts found in attributes, and hashes bytes. The
 * functions that cut text return views into what they were given, so that text must outlive the
 * results. Numbers are read by takeNumber, on which asNumber and then numberOf build with stricter
 * demands.
 */
#include "bake/text.h"

#include <glib.h>

#include <array>
#include <charconv>
#include <cmath>

namespace sevenlock::bake {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the part runs to the end of the text, and the next start
        // lies beyond it, which ends the loop.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto part = trimmed(text.substr(start, end - start)); !part.empty()) parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::pair<std::string_view, std::string_view> splitPair(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) throw Mistake(inQuotes(text) + " lacks a '" + separator + "'");
    return {trimmed(text.substr(0, at)), trimmed(text.substr(at + 1))};
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

std::optional<double> takeNumber(std::string_view& text) {
    // std::from_chars does not accept a leading plus, so it is stepped over.
    const char* start = text.data() + (text.starts_with('+') ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(start, text.data() + text.size(), value);
    // Infinity and NaN are refused as well. On failure the text is left as it was.
    if (error != std::errc() || !std::isfinite(value)) return {};
    text.remove_prefix(end - text.data());
    return value;
}

std::optional<double> asNumber(std::string_view text) {
    text = trimmed(text);
    const auto value = takeNumber(text);
    // "5px" leaves "px" behind and so gives nothing.
    return text.empty() ? value : std::nullopt;
}

double numberOf(std::string_view text) {
    if (const auto value = asNumber(text)) return *value;
    throw Mistake(inQuotes(text) + " is not a number");
}

std::string printed(double value) {
    std::array<char, 400> digits;
    // Keeps six decimals at most: 0.12345678 becomes 0.123457, and 1.50 is printed as 1.5.
    const double rounded = std::round(value * 1e6) / 1e6 + 0.0;  // Adding 0 turns -0 into 0.
    return {digits.data(),
            std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed).ptr};
}

std::string hashOf(std::string_view bytes) {
    gchar* digest = g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()),
                                                bytes.size());
    // An MD5 digest has 32 hexadecimal digits, of which the first 24 are kept. GLib allocates the
    // digest, so it is freed with g_free.
    std::string hash(digest, hashLength);
    g_free(digest);
    return hash;
}

}  // namespace sevenlock::bake
