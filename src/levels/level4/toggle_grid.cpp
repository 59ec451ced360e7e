/*
 * Lights cells at taps and works through a list of patterns in order. Arming gives each cell a
 * handler that calls tapCell, which compares the cells with the pattern at gcount. A match clears
 * the cells and moves gcount on, and the last match sets the solved flag.
 */
#include "levels/level4/toggle_grid.h"

#include <algorithm>

#include "platform/table_entry.h"

namespace sevenlock::level4 {
namespace {

constexpr int dark = 1;
constexpr int lit = 2;

bool shows(const Content& content, const std::string& pattern) {
    // A pattern with more or fewer letters than there are cells never matches, as equal compares
    // lengths too.
    return std::ranges::equal(pattern, content.series("d"), [](char wanted, const Clip* cell) {
        return wanted == '?' || cell->currentFrame() == (wanted == 'x' ? lit : dark);
    });
}

}  // namespace

void ToggleGrid::arm(Content& content) {
    for (Clip* cell : content.series("d"))
        content.onClick(*cell, [this, &content, cell] { tapCell(content, *cell); });
}

void ToggleGrid::tapCell(Content& content, Clip& cell) {
    Level& level = content.level();
    if (done(level)) return;
    level.playSound("click");
    cell.gotoAndStop(lit);
    if (!needs.holds(level)) return;
    const std::string* pattern = entryOf(content, patterns, gcount);
    if (pattern == nullptr || !shows(content, *pattern)) return;

    for (Clip* each : content.series("d")) each->gotoAndStop(dark);
    content.child("r", ++gcount).gotoAndStop(lit);
    if (gcount < std::ssize(patterns)) return;
    // Set before onSolve and the pause, so done() already turns taps away while the reveal waits.
    level.set(solved);
    onSolve(content);
    content.advanceAfterGated(200ms);
}

}  // namespace sevenlock::level4
