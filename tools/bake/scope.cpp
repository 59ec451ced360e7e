/*
 * Replaces each `{…}` in a text by its value. fill() looks a bare name up as it stands and hands
 * anything else to Arithmetic, a recursive descent parser that finds its names through the same
 * Scope. define() runs its values through fill() before it stores them, so a Scope holds finished
 * text. Inner scopes point at their outer one, and lookups go outwards from the innermost.
 */
#include "bake/scope.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "bake/text.h"

namespace sevenlock::bake {
namespace {

// A range counts both its ends, so 1..10000 has 9999 steps and just passes, while 1..10001 is
// refused.
constexpr double mostRounds = 10'000;

/// The name at the front of `text`, such as "k" or "word#". Empty if there is none.
std::string_view leadingName(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return {};
    const auto end =
        std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '#'; });
    return {text.begin(), end};
}

// sum() calls product(), which calls factor(), so `*` and `/` bind tighter than `+` and `-`.
// `rest_` shrinks as tokens are taken; `text_` stays whole for the messages.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

    double result() {
        const double value = sum();
        if (!trimmed(rest_).empty()) fail();
        // A division by zero shows up here, as an infinity or a NaN: 5 % 0 becomes 5 - 0 *
        // infinity, which is NaN.
        if (!std::isfinite(value)) throw Mistake("{" + std::string(text_) + "} divides by zero");
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Mistake("cannot work out {" + std::string(text_) + "}"); }

    bool take(std::string_view token) {
        // The spaces go even if the token does not match, so factor() can hand `rest_` straight to
        // leadingName().
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    double sum() {
        double value = product();
        while (true) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        // `//` has to be tried before `/`, which would take its first half. The remainder has the
        // sign of the divisor: -1 % 4 is -1 - 4 * floor(-0.25), so 3.
        double value = factor();
        while (true) {
            if (take("*")) {
                value *= factor();
            } else if (take("//")) {
                value = std::floor(value / factor());
            } else if (take("/")) {
                value /= factor();
            } else if (take("%")) {
                const double divisor = factor();
                value -= divisor * std::floor(value / divisor);
            } else {
                return value;
            }
        }
    }

    double factor() {
        constexpr double radiansPerDegree = std::numbers::pi / 180;
        if (take("-")) return -factor();
        if (take("(")) return bracketed();
        // Tried before the names, or leadingName() would take `sin` for one. The bracket belongs
        // to the token, so bracketed() starts just behind it.
        if (take("sin(")) return std::sin(bracketed() * radiansPerDegree);
        if (take("cos(")) return std::cos(bracketed() * radiansPerDegree);
        if (const std::string_view name = leadingName(rest_); !name.empty()) {
            take(name);
            return numberOf(scope_.valueOf(name));
        }
        if (const auto number = takeNumber(rest_)) return *number;
        fail();
    }

    double bracketed() {
        const double value = sum();
        if (!take(")")) fail();
        return value;
    }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
};

/// The items of "1..5", "5..1" or "Pipe | Ball". An item of a list may be empty.
std::vector<std::string> itemsOf(std::string_view list) {
    std::vector<std::string> items;
    const std::size_t dots = list.find("..");
    // Without dots this reads the whole list, but `to` stays empty and the list is split at its
    // bars. So is a list with dots whose ends are not both numbers.
    const auto from = asNumber(list.substr(0, dots));
    const auto to = dots == std::string_view::npos ? std::nullopt : asNumber(list.substr(dots + 2));
    if (from && to) {
        const double steps = std::abs(*to - *from);
        if (steps >= mostRounds) throw Mistake(inQuotes(list) + " is too many rounds");
        for (int step = 0; step <= steps; ++step)
            items.push_back(printed(*from + (*to < *from ? -step : step)));
    } else {
        for (std::size_t start = 0; !list.empty() && start <= list.size();) {
            const std::size_t end = std::min(list.find('|', start), list.size());
            items.emplace_back(trimmed(list.substr(start, end - start)));
            start = end + 1;
        }
    }
    return items;
}

}  // namespace

Scope Scope::within(const Scope& outer) {
    Scope inner;
    inner.outer_ = &outer;
    return inner;
}

void Scope::define(std::string_view with) {
    for (const std::string_view entry : split(with, ";")) {
        const auto [name, value] = splitPair(entry, ':');
        // In front, so that find() meets the newest value of a name first. fill() runs before the
        // entry is stored: with k at 1, `k: {k+1}` stores 2.
        values_.emplace(values_.begin(), name, fill(value));
    }
}

void Scope::defineDefaults(std::string_view with) {
    for (const std::string_view entry : split(with, ";")) {
        // find() asks the outer scopes too, so a default gives way to a value from outside.
        if (!find(splitPair(entry, ':').first)) define(entry);
    }
}

std::vector<Scope> Scope::each(std::string_view rounds) const {
    const auto [name, list] = splitPair(rounds, ':');
    std::vector<Scope> scopes;
    for (const std::string& item : itemsOf(fill(list))) {
        // Points at this Scope, which must stay where it is while the rounds are in use. The `#`
        // name counts from 1: `k: 5..1` begins with k at 5 and k# at 1.
        Scope& scope = scopes.emplace_back(within(*this));
        scope.values_.emplace_back(name, item);
        scope.values_.emplace_back(std::string(name) + '#', std::to_string(scopes.size()));
    }
    return scopes;
}

std::string Scope::fill(std::string_view text) const {
    std::string filled;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw Mistake("a '{' is never closed");
        const std::string_view inside = trimmed(text.substr(open + 1, close - open - 1));
        filled += text.substr(0, open);
        filled +=
            leadingName(inside) == inside ? valueOf(inside) : printed(Arithmetic(inside, *this).result());
        text.remove_prefix(close + 1);
    }
    filled += text;
    return filled;
}

const std::string& Scope::valueOf(std::string_view name) const {
    if (const std::string* value = find(name)) return *value;
    throw Mistake("nothing defines {" + std::string(name) + "}");
}

const std::string* Scope::find(std::string_view name) const {
    for (const auto& [key, value] : values_) {
        if (key == name) return &value;
    }
    return outer_ ? outer_->find(name) : nullptr;
}

}  // namespace sevenlock::bake
