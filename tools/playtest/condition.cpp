/*
 * Evaluates a condition in two layers: the parts between blanks must all hold, and a part holds if
 * one of its terms, split at |, does. A term asks the player for a field, a clip's frame or
 * whether something can be reached.
 */
#include "playtest/condition.h"

#include <algorithm>

#include "playtest/player.h"
#include "playtest/reach.h"

namespace sevenlock {
namespace {

// Any other kind of value counts as not set, like 0, empty text and an empty list.
bool isSet(const Value& value) {
    if (const auto* truth = value.as<bool>()) return *truth;
    if (const auto* number = value.as<double>()) return *number != 0;
    if (const auto* text = value.as<std::string>()) return !text->empty();
    return value.as<List>() != nullptr && !value.as<List>()->empty();
}

bool showsFrame(const Player& player, std::string_view path, std::string_view frame) {
    const auto number = asNumber<int>(frame);
    return std::ranges::any_of(clipsAt(player.stage().root(), path), [&](const Clip* clip) {
        return number ? clip->currentFrame() == *number : clip->currentLabel() == frame;
    });
}

bool compare(const Value& value, char relation, std::string_view operand) {
    // Compares text, so the operand must be spelt as describe writes the value.
    if (relation == '=') return describe(value) == operand;
    if (relation == '~') {
        const auto* list = value.as<List>();
        if (list == nullptr) throw PlayError(describe(value) + " is not a list");
        return std::ranges::any_of(*list, [&](const Value& entry) { return describe(entry) == operand; });
    }
    // Equal numbers satisfy neither < nor >.
    const double difference = coordinate(describe(value)) - coordinate(operand);
    return relation == '<' ? difference < 0 : difference > 0;
}

bool termHolds(const Player& player, std::string_view term) {
    // Negates the whole rest: !a=5 means not (a=5), and !?dc.mc means that dc.mc cannot be
    // reached.
    if (term.starts_with('!')) return !termHolds(player, term.substr(1));
    if (term.starts_with('?')) return player.canReach(term.substr(1));
    const std::size_t sign = term.find_first_of("=<>~@");
    if (sign == std::string_view::npos) return isSet(player.value(term));
    const std::string_view subject = term.substr(0, sign);
    const std::string_view operand = term.substr(sign + 1);
    // Must come before player.value, as the subject is here a clip's path and not a field.
    if (term[sign] == '@') return showsFrame(player, subject, operand);
    return compare(player.value(subject), term[sign], operand);
}

}  // namespace

bool conditionHolds(const Player& player, std::string_view condition) {
    return std::ranges::all_of(split(condition), [&](std::string_view choices) {
        return std::ranges::any_of(split(choices, "|"),
                                   [&](std::string_view term) { return termHolds(player, term); });
    });
}

}  // namespace sevenlock
