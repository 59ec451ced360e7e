// The commands of a script.

#include <algorithm>
#include <iostream>

#include "playtest/player.h"

namespace sevenlock {
namespace {

// In effect no upper limit, yet still a bound: `execute` counts the words of a free text too, and
// refuses 1001 of them.
constexpr std::size_t anyNumber = 1000;

// `text` is a view of the command that `execute` was given, so it is good only while the handler
// runs. A handler that needs a string of its own builds one, as `shot` does.
struct Call {
    Player& player;
    Words words;            ///< After the command's name.
    std::string_view text;  ///< The same, as written.
    std::ostream& output;

    // One word is a path, two are coordinates. Relies on the table's bounds of 1 and 2, since
    // nothing here checks that the words exist.
    Point point() const {
        return words.size() == 1 ? player.pointOn(words[0])
                                 : Point{coordinate(words[0]), coordinate(words[1])};
    }
};

// Both bounds are inclusive and leave out the command's own name. `takes` ends the error message
// when the count lies outside them.
struct Command {
    std::string_view name;
    std::string_view takes;
    std::size_t fewestWords;
    std::size_t mostWords;
    void (*run)(const Call&);
};

// Compares text, not values: what follows the name must equal the value as `describe` writes it.
// After a name alone, just a value described as empty passes.
void expect(const Call& call) {
    std::string_view expected = call.text;
    const std::string_view name = takeWord(expected);
    const std::string found = describe(call.player.value(name));
    if (found != expected) throw PlayError(std::string(name) + " is " + (found.empty() ? "empty" : found));
}

void key(const Call& call) {
    if (call.text != "back") throw PlayError("the only key is \"back\"");
    call.player.keyBack();
}

void network(const Call& call) {
    if (call.text != "on" && call.text != "off") throw PlayError(R"(the network is "on" or "off")");
    call.player.setNetwork(call.text == "on");
}

constexpr std::string_view place = "X Y or a PATH";

constexpr Command commands[] = {
    {"start", "a level's number", 1, 1, [](const Call& c) { c.player.start(wholeNumber(c.text)); }},
    {"continue", "a level's number", 1, 1, [](const Call& c) { c.player.resume(wholeNumber(c.text)); }},
    {"tap", place, 1, 2, [](const Call& c) { c.player.tap(c.point()); }},
    {"press", place, 1, 2, [](const Call& c) { c.player.press(c.point()); }},
    {"move", place, 1, 2, [](const Call& c) { c.player.move(c.point()); }},
    {"release", place, 1, 2, [](const Call& c) { c.player.release(c.point()); }},
    {"type", "a text", 1, anyNumber, [](const Call& c) { c.player.type(c.text); }},
    {"key", "\"back\"", 1, 1, key},
    {"wait", "milliseconds", 1, 1, [](const Call& c) { c.player.wait(wholeNumber(c.text) * 1ms); }},
    {"settle", "nothing", 0, 0, [](const Call& c) { c.player.settle(); }},
    {"background", "nothing", 0, 0, [](const Call& c) { c.player.background(); }},
    {"foreground", "nothing", 0, 0, [](const Call& c) { c.player.foreground(); }},
    {"network", R"("on" or "off")", 1, 1, network},
    {"kill", "nothing", 0, 0, [](const Call& c) { c.player.kill(); }},
    {"finish", "nothing", 0, 0, [](const Call& c) { c.player.finish(); }},
    {"walk", "a piece of a step's sentence", 1, anyNumber, [](const Call& c) { c.player.walkUpTo(c.text); }},
    {"print", "a name", 1, 1,
     [](const Call& c) { c.output << describe(c.player.value(c.text)) << std::endl; }},
    {"expect", "a name and a value", 1, anyNumber, expect},
    {"shot", "a file's name", 1, anyNumber, [](const Call& c) { c.player.shot(std::string(c.text)); }},
};

}  // namespace

// A failing line ends the script, and what the lines before it did to the player stays.
void Player::run(std::string_view script) {
    for (const Line& line : linesOf(script)) run(line);
}

void Player::run(const Line& line) {
    try {
        execute(line.text);
    } catch (const PlayError& error) {
        // The new error is a plain PlayError, so a NoSavedGame loses its type here; a caller that
        // must tell it apart uses `execute` or `resume`.
        throw PlayError(numbered("line ", line.number) + ": " + line.text + ": " + error.what());
    }
}

void Player::execute(std::string_view command) {
    // Cuts the name off `command`, which from here on holds the arguments alone: `tap 10 20`
    // leaves two words, within 1 to 2, while a bare `tap` leaves none and is refused.
    const std::string_view name = takeWord(command);
    const auto* known = std::ranges::find(commands, name, &Command::name);
    if (known == std::end(commands)) throw PlayError("there is no command \"" + std::string(name) + '"');
    const auto words = split(command);
    if (words.size() < known->fewestWords || words.size() > known->mostWords) {
        throw PlayError('"' + std::string(name) + "\" takes " + std::string(known->takes));
    }
    known->run({*this, words, command, options_.output != nullptr ? *options_.output : std::cout});
}

}  // namespace sevenlock
