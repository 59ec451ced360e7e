// walkthrough_pages TEMPLATE WALKTHROUGH.play PAGE.html: a level's public walkthrough, from the very
// sentences whose steps the tests play.

#include <iostream>

#include "playtest/walkthrough.h"

namespace sevenlock {
namespace {

std::string replaced(std::string text, std::string_view mark, const std::string& with) {
    // Searching resumes behind the inserted text; otherwise "&" would be found again in "&amp;"
    // without end. `mark` must not be empty.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
        text.replace(at, mark.size(), with);
    }
    return text;
}

std::string escaped(const std::string& text) {
    // "&" goes first, or the "&lt;" made from "<" would turn into "&amp;lt;".
    return replaced(replaced(text, "&", "&amp;"), "<", "&lt;");
}

std::string pageOf(const Walkthrough& walkthrough, const std::string& pattern) {
    std::string steps;
    for (const auto& step : walkthrough.steps) steps += "    <li>" + escaped(step.sentence) + "</li>\n";
    // The steps go in last, so a sentence that contains "@NAME@" keeps it. Their mark includes its
    // newline because every item brings its own.
    return replaced(replaced(pattern, "@NAME@", escaped(walkthrough.name)), "@STEPS@\n", steps);
}

}  // namespace
}  // namespace sevenlock

int main(int argc, char** argv) {
    using namespace sevenlock;
    if (argc != 4) {
        std::cerr << "usage: walkthrough_pages TEMPLATE WALKTHROUGH.play PAGE.html\n";
        return 2;
    }
    try {
        // Both inputs are read before writeFile opens the page, so a walkthrough that fails to
        // parse leaves an existing page as it was.
        writeFile(argv[3], pageOf(Walkthrough::read(argv[2]), readFile(argv[1])));
    } catch (const std::exception& error) {
        std::cerr << "walkthrough_pages: " << error.what() << '\n';
        return 1;
    }
}
