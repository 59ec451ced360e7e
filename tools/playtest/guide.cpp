// Playing steps, backing out and finding the way between rooms.

#include "playtest/guide.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "platform/desktop/folders.h"
#include "playtest/condition.h"
#include "playtest/scoped_value.h"

namespace sevenlock {
namespace {

/// More than any level nests views or lines up rooms.
constexpr int mostMoves = 20;

/// The build links tests/walkthroughs into its own folder, so that no program has a source path compiled in.
std::string walkthroughPath(int level) {
    return walkthroughsFolder() + numbered("/level", level) + ".play";
}

}  // namespace

std::string walkthroughsFolder() {
    return assetsFolder() + "/../../walkthroughs";
}

std::vector<int> levelsWithWalkthroughs() {
    std::vector<int> levels;
    for (int level = 1; level <= Shell::slotCount; ++level) {
        // Levels without a file are passed over, so the list is ascending but may have gaps, as in
        // 1, 2, 5.
        if (std::filesystem::exists(walkthroughPath(level))) levels.push_back(level);
    }
    return levels;
}

const Walkthrough& walkthroughOf(int level) {
    static std::map<int, Walkthrough> known;
    // The file is read before anything is stored, so a read that throws leaves no entry and the
    // next call tries again. Map entries stay where they are as others are added, which lets a
    // Guide keep its reference.
    if (!known.contains(level)) known.emplace(level, Walkthrough::read(walkthroughPath(level)));
    return known.at(level);
}

void Guide::startFrom(const SlotData& changes) {
    start();
    SlotData game = player_.level().snapshot();
    for (const auto& [key, value] : changes) {
        // Only fields that a fresh game saves can be changed, so a misspelt key fails here and not
        // as a change without effect.
        if (!game.contains(key)) throw PlayError("the level saves no field \"" + key + '"');
        game[key] = value;
    }
    takeWhatIsHeld(game);
    // The save has to be written before kill launches a new app, so that resume finds it there.
    player_.storage().write(player_.slotOf(level_), game);
    player_.kill();
    player_.resume(level_);
}

void Guide::takeWhatIsHeld(SlotData& game) const {
    Level& level = player_.level();
    // The edited game goes into the level's own record first, because takenAndKept below has to
    // judge by the edited fields. The save at the end carries the new flags back.
    level.record().fields.load(game);
    for (const Value& entry : *game.at("array").as<List>()) {
        const int item = static_cast<int>(*entry.as<double>());
        if (level.stackOf(item) != nullptr || level.takenAndKept(item)) continue;
        // In the order of play: an item that came back was taken each time before.
        for (const Holding& holding : level.holdings()) {
            if (holding.item != item) continue;
            holding.taken.in(level.record()) = true;
            // The flags are set one at a time until the item counts as kept, so holdings later in
            // the order stay untaken.
            if (level.takenAndKept(item)) break;
        }
    }
    level.record().fields.save(game);
}

bool Guide::holds(std::string_view condition) const {
    return conditionHolds(player_, condition);
}

void Guide::run(std::string_view lines) {
    for (const Line& line : linesOf(lines)) runSequence(line.text);
}

std::size_t Guide::indexOf(std::string_view step) const {
    const auto& steps = walkthrough_.steps;
    const auto matches = [&](const auto& each) { return each.sentence.find(step) != std::string::npos; };
    // A piece that fits no step is refused just like one that fits two, and the message gives the
    // number found.
    if (const auto count = std::ranges::count_if(steps, matches); count != 1) {
        throw PlayError(std::to_string(count) + " steps say \"" + std::string(step) + '"');
    }
    return static_cast<std::size_t>(std::ranges::find_if(steps, matches) - steps.begin());
}

void Guide::playUntil(std::string_view condition) {
    if (holds(condition)) return;
    // Reached is no PlayError, so the handlers in runSequence, at and playSteps let it pass, and
    // it leaves playOn from the middle of a command.
    struct Reached {};
    const ScopedValue<Callback> watching(player_.observer, [&] {
        if (holds(condition)) throw Reached{};
    });
    try {
        playOn();
    } catch (const Reached&) {
        return;
    }
    throw PlayError("the walkthrough never brings about \"" + std::string(condition) + '"');
}

// Every call begins at the first step, and play skips those already done. The settling and backing
// out come first because steps start from a room at rest.
void Guide::playSteps(std::size_t count) {
    const ScopedValue playing(untilFinalPage_, true);
    player_.settle();
    backOut();
    for (const auto& step : std::span(walkthrough_.steps).first(count)) {
        try {
            play(step);
        } catch (const PlayError& error) {
            throw PlayError("in step \"" + step.sentence + "\": " + error.what());
        }
    }
    if (count == walkthrough_.steps.size() && !over()) {
        throw PlayError(walkthrough_.file + ": every step is done, but this is not the final page");
    }
}

void Guide::play(const Walkthrough::Step& step) {
    bool done = false;
    const auto check = [&] { done = over() || holds(step.done.text); };
    // The condition is tested through at, so that one that cannot be evaluated is reported with
    // its file and line.
    at(step.done, check);
    if (done) return;
    for (const Line& line : step.commands) follow(line);
    player_.settle();
    backOut();
    // The second test waits until the stage has settled and the views are left, so a condition
    // that holds only in passing does not count.
    at(step.done, [&] {
        check();
        if (!done) throw PlayError('"' + step.done.text + "\" does not hold after the step");
    });
}

void Guide::at(const Line& line, const Callback& action) const {
    try {
        action();
    } catch (const PlayError& error) {
        throw PlayError(walkthrough_.file + numbered(":", line.number) + ": " + error.what());
    }
}

void Guide::follow(const Line& line) {
    at(line, [&] { runSequence(line.text); });
}

// The first rule whose condition holds is followed, then the search starts again from the top, so
// the order of the rules matters. It ends when none holds. After 20 moves a rule that still holds
// is an error.
void Guide::backOut() {
    for (int moves = 0; !over(); ++moves) {
        const auto& rules = walkthrough_.waysBack;
        const auto rule =
            std::ranges::find_if(rules, [this](const auto& each) { return holds(each.condition); });
        if (rule == rules.end()) return;
        if (moves == mostMoves) throw PlayError("backing out by \"" + rule->commands.text + "\" never ends");
        follow(rule->commands);
    }
}

void Guide::goTo(std::string_view label) {
    backOut();
    for (int moves = 0; !over() && player_.level().currentLabel() != label; ++moves) {
        // The way is searched anew after each move, since a move can change which conditions hold.
        const Way* way = firstWayTo(label);
        if (way == nullptr || moves == mostMoves) {
            throw PlayError("no way leads there from " + std::string(player_.level().currentLabel()));
        }
        follow(way->rule.commands);
    }
}

/// Searches backwards from the goal, so the way that reaches the player's label is the first to take.
const Guide::Way* Guide::firstWayTo(std::string_view label) const {
    std::set<std::string_view> seen{label};
    for (std::deque<std::string_view> queue{label}; !queue.empty(); queue.pop_front()) {
        for (const Way& way : walkthrough_.ways) {
            // All conditions are tested against the present state, including those of ways that
            // would be taken later.
            if (way.to != queue.front() || seen.contains(way.from) || !holds(way.rule.condition)) continue;
            // With ways A to B and B to C, goal C and the player at A, the queue holds C, then B,
            // and the way from A to B is returned. Searching breadth first gives the fewest moves.
            if (way.from == player_.level().currentLabel()) return &way;
            seen.insert(way.from);
            queue.push_back(way.from);
        }
    }
    return nullptr;
}

}  // namespace sevenlock
