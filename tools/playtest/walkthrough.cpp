/*
 * Turns the text of a `.play` file into a Walkthrough, line by line. What a line may say depends
 * on the steps so far: headings come before the first "step", and after it lines are either "done"
 * or commands of the last step. The helpers cut text into rules and ways and throw PlayError
 * without a place; parse puts file and line in front.
 */
#include "playtest/walkthrough.h"

namespace sevenlock {
namespace {

void require(bool fine, const std::string& complaint) {
    if (!fine) throw PlayError(complaint);
}

/// Reads "if CONDITION: COMMANDS" or ": COMMANDS", already cut at the colon.
Walkthrough::Rule ruleFrom(std::string_view head, std::string_view commands, int line) {
    require(!commands.empty(), "commands must follow a colon");
    // takeWord shortens `head` as it checks, so what is left is the condition alone: "if ?Door"
    // leaves "?Door". An empty head stays empty, a rule that always applies.
    require(head.empty() || (takeWord(head) == "if" && !head.empty()),
            "only \"if CONDITION\" may come before the colon");
    return {std::string(head), {line, std::string(commands)}};
}

Walkthrough::Rule wayBackFrom(std::string_view text, int line) {
    // A single PATH is short for a rule: "back Close_btn" becomes the condition "?Close_btn" with
    // the command "tap Close_btn".
    if (split(text).size() == 1) return {"?" + std::string(text), {line, "tap " + std::string(text)}};
    const std::string_view head = takeUpTo(':', text);
    require(!head.empty(), R"("back" takes a PATH or "if CONDITION: COMMANDS")");
    return ruleFrom(head, text, line);
}

Walkthrough::Way wayFrom(std::string_view text, int line) {
    // "go A B if C: tap D" leaves "tap D" in `text` and "A B if C" in `head`; the two labels come
    // off next. Without a colon `text` ends up empty, and ruleFrom refuses it.
    std::string_view head = takeUpTo(':', text);
    const std::string from(takeWord(head));
    const std::string to(takeWord(head));
    require(!to.empty(), "\"go\" takes two labels");
    return {from, to, ruleFrom(head, text, line)};
}

// Links neighbours both ways: "row A B C" gives A to B, B to A, B to C and C to B.
void addRow(std::vector<Walkthrough::Way>& ways, Words labels, int line) {
    for (std::size_t place = 1; place < labels.size(); ++place) {
        const std::string left(labels[place - 1]);
        const std::string right(labels[place]);
        ways.push_back({left, right, {"", {line, "tap Right_btn"}}});
        ways.push_back({right, left, {"", {line, "tap Left_btn"}}});
    }
}

void readHeading(Walkthrough& into, std::string_view word, std::string_view rest, int line) {
    if (word == "level") {
        into.name = rest;
    } else if (word == "back") {
        into.waysBack.push_back(wayBackFrom(rest, line));
    } else if (word == "go") {
        into.ways.push_back(wayFrom(rest, line));
    } else if (word == "row") {
        addRow(into.ways, split(rest), line);
    } else if (word == "strip") {
        into.nextPage = takeWord(rest);
        into.previousPage = rest;
        // `rest` has lost its first button by now, so one word must remain.
        require(split(rest).size() == 1, "\"strip\" takes two buttons");
    } else {
        throw PlayError('"' + std::string(word) + "\" cannot come before the first step");
    }
}

void readLine(Walkthrough& into, const Line& line) {
    std::string_view rest = line.text;
    const std::string_view word = takeWord(rest);
    if (word == "step") {
        require(into.steps.empty() || !into.steps.back().done.text.empty(),
                "the step before has no \"done\"");
        require(!rest.empty(), "a step needs its sentence");
        // Until a "done" fills it, the empty text marks the step as open, and the number is that
        // of the step's own line.
        into.steps.push_back({std::string(rest), {line.number, ""}, {}});
    } else if (into.steps.empty()) {
        readHeading(into, word, rest, line.number);
    } else if (word == "done") {
        require(into.steps.back().done.text.empty(), "this step has a \"done\" already");
        into.steps.back().done = {line.number, std::string(rest)};
    } else {
        into.steps.back().commands.push_back(line);
    }
}

}  // namespace

Walkthrough Walkthrough::parse(std::string file, std::string_view text) {
    Walkthrough walkthrough{.file = std::move(file)};
    for (const Line& line : linesOf(text)) {
        try {
            readLine(walkthrough, line);
        } catch (const PlayError& error) {
            throw PlayError(walkthrough.file + ':' + std::to_string(line.number) + ": " + error.what());
        }
    }
    // Must come before back(), which needs a step. Only the last step can still be open here,
    // since readLine refuses a new step after an open one.
    require(!walkthrough.steps.empty(), walkthrough.file + " has no step");
    if (std::string& end = walkthrough.steps.back().done.text; end.empty()) end = "label=finalpages";
    return walkthrough;
}

Walkthrough Walkthrough::read(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return parse(path.substr(path.rfind('/') + 1), readFile(path));
}

}  // namespace sevenlock
