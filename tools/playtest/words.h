#pragma once

// What scripts and walkthroughs are made of.

#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sevenlock {

/// A command could not be carried out. Each caller that knows where the command stood puts that in front.
class PlayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

using Words = std::span<const std::string_view>;

struct Line {
    int number = 0;
    std::string text;
};

std::string_view trimmed(std::string_view text);
/// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t");
/// Takes the first word off a text, and leaves the rest trimmed.
std::string_view takeWord(std::string_view& text);
/// The same for all that comes before the first `mark`, or all if there is none. The mark is dropped.
std::string_view takeUpTo(char mark, std::string_view& text);

/// A `#` at the start of a word begins a comment.
std::string_view withoutComment(std::string_view line);
/// The lines that say something, without their comments.
std::vector<Line> linesOf(std::string_view text);

/// Nothing unless the whole word is such a number.
template <class Number>
std::optional<Number> asNumber(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return number;
}

/// Whether a path of dotted names ends with these whole names, as `tap PATH` means them.
bool endsWithNames(std::string_view path, std::string_view end);

/// These throw if the word is something else.
int wholeNumber(std::string_view word);
double coordinate(std::string_view word);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

}  // namespace sevenlock
