#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/words.h"

namespace sevenlock {

/// What a `.play` file says (see docs/playtest.md). It knows nothing of the game: conditions and commands
/// stay text, for a Guide to carry out.
struct Walkthrough {
    struct Step {
        std::string sentence;  ///< For players.
        Line done;
        std::vector<Line> commands;
    };
    /// Commands that apply while a condition holds. An empty one always does.
    struct Rule {
        std::string condition;
        Line commands;
    };
    struct Way {
        std::string from;
        std::string to;
        Rule rule;
    };

    /// `file` names the text in error messages.
    static Walkthrough parse(std::string file, std::string_view text);
    static Walkthrough read(const std::string& path);

    std::string file;
    std::string name;
    std::vector<Rule> waysBack;
    std::vector<Way> ways;
    std::string nextPage = "mov_up1";
    std::string previousPage = "mov_dwn";
    std::vector<Step> steps;  ///< At least one.
};

}  // namespace sevenlock
