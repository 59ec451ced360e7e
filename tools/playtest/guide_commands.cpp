// The commands of a step.

#include <algorithm>
#include <cmath>

#include "playtest/guide.h"
#include "playtest/reach.h"

namespace sevenlock {
namespace {

// Rounds of an "until" block before it fails, so that a condition that never holds cannot hang the
// run.
constexpr int mostRounds = 200;
constexpr int mostPageTurns = 8;
// The longest distance between two moves of a drag.
constexpr double dragStride = 8;
/// Long enough for a tick to fall between any two moves of a drag.
constexpr auto dragPause = 34ms;

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, word) != choices.end();
}

/// Takes a word off the front of a command if it stands there.
bool takePrefix(std::string_view prefix, std::string_view& command) {
    // The word is taken from a copy, so a command that starts otherwise keeps its first word.
    std::string_view rest = command;
    if (takeWord(rest) != prefix) return false;
    command = rest;
    return true;
}

std::string_view take(Words& words) {
    if (words.empty()) throw PlayError("the command ends too soon");
    const std::string_view word = words.front();
    words = words.subspan(1);
    return word;
}

Point takePair(Words& words) {
    const double x = coordinate(take(words));
    return {x, coordinate(take(words))};
}

/// The commands with a word in place of every `{}`.
std::string filledIn(std::string_view commands, std::string_view word) {
    std::string filled(commands);
    // The search goes on behind the inserted word, so braces inside the word are not filled again.
    // "tap {}; use {}" with 7 becomes "tap 7; use 7".
    for (std::size_t at = 0; (at = filled.find("{}", at)) != std::string::npos; at += word.size()) {
        filled.replace(at, 2, word);
    }
    return filled;
}

}  // namespace

void Guide::runSequence(std::string_view commands) {
    while (!commands.empty() && !over()) {
        std::string_view rest = commands;
        if (const auto keyword = takeWord(rest);
            isOneOf(keyword, {"if", "unless", "until", "repeat", "each"})) {
            // A block takes all the rest of its line, semicolons included: in "if A: b; c" both b
            // and c depend on A. Its body is a sequence again, so blocks can nest, but nothing can
            // follow one on the same line.
            const std::string_view head = takeUpTo(':', rest);
            return runBlock(keyword, head, rest);
        }
        const std::string_view command = takeUpTo(';', commands);
        try {
            runRepeated(command);
        } catch (const PlayError& error) {
            // Blocks return from outside this try, so an error in one names the single command
            // that failed and not the block around it.
            throw PlayError(std::string(command) + ": " + error.what());
        }
    }
}

void Guide::runBlock(std::string_view keyword, std::string_view head, std::string_view body) {
    if (head.empty() || body.empty()) throw PlayError("write \"" + std::string(keyword) + " ...: COMMANDS\"");
    if (keyword == "repeat") {
        for (int left = wholeNumber(head); left > 0; --left) runSequence(body);
    } else if (keyword == "each") {
        while (!head.empty()) runSequence(filledIn(body, takeWord(head)));
    } else if (keyword == "until") {
        // The condition is tested before each round, so the body does not run at all if it holds
        // from the start.
        for (int rounds = 0; !over() && !holds(head); ++rounds) {
            if (rounds == mostRounds) throw PlayError('"' + std::string(head) + "\" never comes to hold");
            runSequence(body);
        }
    } else if (holds(head) == (keyword == "if")) {
        runSequence(body);
    }
}

void Guide::runRepeated(std::string_view command) {
    int times = 1;
    // "tap door x3" becomes "tap door", three times. If no whole number follows the last " x", the
    // text stays part of the command, as it may belong to a path.
    if (const std::size_t mark = command.rfind(" x"); mark != std::string_view::npos) {
        if (const auto number = asNumber<int>(command.substr(mark + 2))) {
            times = *number;
            command = command.substr(0, mark);
        }
    }
    for (; times > 0 && !over(); --times) runSettling(command);
}

void Guide::runSettling(std::string_view command) {
    bool hurried = takePrefix("now", command);
    const bool optional = takePrefix("try", command);
    // "now" may stand before or after "try". An "await" is never followed by settling, which would
    // run past the very moment that was awaited.
    hurried = hurried || takePrefix("now", command) || command.starts_with("await ");
    if (optional) {
        const auto words = split(command);
        if (words.size() < 2) throw PlayError("\"try\" needs a command with a PATH");
        // An optional command that cannot reach its clip is dropped without an error and without
        // settling.
        if (!player_.canReach(words[1])) return;
    }
    carryOut(command);
    if (!hurried) player_.settle();
}

void Guide::carryOut(std::string_view command) {
    std::string_view rest = command;
    const std::string_view verb = takeWord(rest);
    if (verb == "in") {
        goTo(rest);
    } else if (command == "back") {
        backOut();
    } else if (verb == "use") {
        // "use" leaves an item that is already selected alone, while "examine" presses it in
        // either case.
        if (!player_.level().isSelected(wholeNumber(rest))) pressItem(wholeNumber(rest));
    } else if (verb == "examine") {
        pressItem(wholeNumber(rest));
    } else if (verb == "drag") {
        drag(split(rest));
    } else if (command == "release") {
        player_.release(player_.stage().pointer());
    } else if (verb == "await") {
        // The final page ends the wait as well, since the condition may never come to hold there.
        if (!player_.waitUntil([&] { return over() || holds(rest); })) throw PlayError("not within a minute");
    } else if (isOneOf(verb, {"tap", "press", "move", "release"}) && takePrefix("at", rest)) {
        // With "at" the centre of the clip is taken as it is, without asking whether a press there
        // would reach the clip.
        const Point middle = rounded(player_.clip(rest).bounds().centre());
        player_.execute(std::string(verb) + ' ' + std::to_string(middle.x) + ' ' + std::to_string(middle.y));
    } else {
        player_.execute(command);
    }
}

void Guide::pressItem(int item) {
    const Level& level = player_.level();
    const auto& held = level.heldItems;
    if (std::ranges::find(held, item) == held.end()) throw PlayError("the item is not held");
    for (int turns = 0; turns < mostPageTurns; ++turns) {
        if (const auto point = reach(level.itemClip(item))) return player_.tap(*point);
        const auto shown =
            std::ranges::find_if(held, [&](int each) { return reach(level.itemClip(each)).has_value(); });
        // The place of the first item in reach tells which way to turn. With 3, 5 and 8 held, 3 in
        // reach and 8 wanted, 0 is less than 2 and the strip goes forward. If none is in reach,
        // shown is the end of the list and the strip goes back.
        const bool further = shown < std::ranges::find(held, item);
        player_.tap(further ? walkthrough_.nextPage : walkthrough_.previousPage);
        player_.settle();
    }
    throw PlayError("no page of the strip shows the item");
}

// A point is either two numbers, "at PATH" or PATH. With mustReach a plain path has to be open to
// a press, or pointOn throws. Only the start of a drag asks for that, as its later corners are
// merely passed or released on.
Point Guide::takePoint(Words& words, bool mustReach) const {
    if (!words.empty() && asNumber<double>(words.front())) return takePair(words);
    std::string_view path = take(words);
    if (path == "at") {
        path = take(words);
        mustReach = false;
    }
    return mustReach ? player_.pointOn(path) : rounded(player_.clip(path).bounds().centre());
}

/// The whole stroke is planned before the press, as a player looks first: what it aims at may move with it.
void Guide::drag(Words words) {
    std::vector<Point> corners{takePoint(words, true)};
    do {
        const std::string_view way = take(words);
        if (!isOneOf(way, {"to", "by"})) throw PlayError(R"(a drag goes "to POINT" or "by DX DY")");
        // "by" counts from the corner planned before it, not from the pointer: from 100 50, "by 30
        // 0 by 0 20" gives the corners 130 50 and 130 70.
        corners.push_back(way == "to" ? takePoint(words, false) : corners.back() + takePair(words));
    } while (!words.empty());

    player_.press(corners.front());
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        const Point from = corners[corner - 1];
        const Point leg = corners[corner] - from;
        // A leg of 20 takes 3 strides, the last of which ends exactly on the corner. A leg of no
        // length takes none, so the division by strides below is never by zero.
        const int strides = static_cast<int>(std::ceil(std::hypot(leg.x, leg.y) / dragStride));
        for (int stride = 1; stride <= strides; ++stride) {
            player_.wait(dragPause);
            // Each point is measured from the start of the leg, so that rounding does not add up
            // along the way.
            player_.move(rounded(from + leg * (static_cast<double>(stride) / strides)));
        }
    }
    player_.wait(dragPause);
    player_.release(corners.back());
}

}  // namespace sevenlock
