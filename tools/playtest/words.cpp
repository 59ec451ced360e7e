/*
 * Cuts text into trimmed words and lines, reads numbers strictly, and moves whole files in and
 * out. The cutting functions return views into the caller's text, which must outlive them; linesOf
 * copies what it keeps. Those that take a text by reference also shorten it, so successive calls
 * walk through it.
 */
#include "playtest/words.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sevenlock {
namespace {

constexpr std::string_view blanks = " \t\r\n";

// `place` may be npos: then all is taken and `text` becomes empty. Otherwise the character at
// `place` is dropped.
std::string_view takeBefore(std::size_t place, std::string_view& text) {
    const std::string_view taken = trimmed(text.substr(0, place));
    text = place < text.size() ? trimmed(text.substr(place + 1)) : std::string_view();
    return taken;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    // For blank text the search gives npos, and remove_prefix must not go past the end. Below,
    // npos + 1 is 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = takeBefore(text.find_first_of(separators), text);
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

std::string_view takeWord(std::string_view& text) {
    // Otherwise a leading blank would end the word at once and give an empty one.
    text = trimmed(text);
    return takeBefore(text.find_first_of(blanks), text);
}

std::string_view takeUpTo(char mark, std::string_view& text) {
    return takeBefore(text.find(mark), text);
}

std::string_view withoutComment(std::string_view line) {
    for (std::size_t place = 0; place < line.size(); ++place) {
        // "a#1 #note" keeps "a#1", as the first `#` stands inside a word.
        if (line[place] == '#' && (place == 0 || blanks.find(line[place - 1]) != std::string_view::npos)) {
            return trimmed(line.substr(0, place));
        }
    }
    return trimmed(line);
}

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    std::istringstream stream{std::string(text)};
    std::string line;
    // Skipped lines count too, so numbers match the file.
    for (int number = 1; std::getline(stream, line); ++number) {
        if (const auto said = withoutComment(line); !said.empty())
            lines.push_back({number, std::string(said)});
    }
    return lines;
}

int wholeNumber(std::string_view word) {
    const auto number = asNumber<int>(word);
    if (!number || *number < 0) throw PlayError('"' + std::string(word) + "\" is not a whole number");
    return *number;
}

double coordinate(std::string_view word) {
    const auto number = asNumber<double>(word);
    // from_chars also accepts "inf" and "nan".
    if (!number || !std::isfinite(*number)) throw PlayError('"' + std::string(word) + "\" is not a number");
    return *number;
}

bool endsWithNames(std::string_view path, std::string_view end) {
    // "Menu.Play_btn" ends with "Play_btn" but not with "btn", which follows a `_`. Comparing
    // sizes first keeps the index from wrapping below zero.
    return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '.');
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw PlayError("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    // Flushing inside the test brings out write errors that the destructor would swallow.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw PlayError("cannot write " + path);
}

}  // namespace sevenlock
