#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/player.h"
#include "playtest/walkthrough.h"

namespace sevenlock {

/// tests/walkthroughs, as the build links it.
std::string walkthroughsFolder();
/// The levels that have a file in tests/walkthroughs.
std::vector<int> levelsWithWalkthroughs();
/// Read once for the whole process.
const Walkthrough& walkthroughOf(int level);

/// Plays one level by its walkthrough, and speaks the walkthroughs' language (see docs/playtest.md).
class Guide {
public:
    Guide(Player& player, int level) : Guide(player, level, walkthroughOf(level)) {}
    /// The walkthrough must outlive the guide.
    Guide(Player& player, int level, const Walkthrough& walkthrough)
        : player_(player), level_(level), walkthrough_(walkthrough) {}

    void start() { player_.start(level_); }
    /// Continues a saved game that differs from a new one in these keys. A single item that they put in the
    /// strip is taken too, as play would have taken it, unless they say otherwise.
    void startFrom(const SlotData& changes);

    // From a room, these play the steps that are not yet done. A step is named by a piece of its sentence.

    void playOn() { playSteps(walkthrough_.steps.size()); }
    void playUpTo(std::string_view step) { playSteps(indexOf(step)); }
    void playThrough(std::string_view step) { playSteps(indexOf(step) + 1); }
    /// Stops at the first instant at which the condition holds, whatever is open or moving then.
    void playUntil(std::string_view condition);

    /// Lines as a step would hold them.
    void run(std::string_view lines);
    bool holds(std::string_view condition) const;

private:
    /// Sets the take flags of the held single items that the game does not hold as taken.
    void takeWhatIsHeld(SlotData& game) const;

    using Way = Walkthrough::Way;

    std::size_t indexOf(std::string_view step) const;
    void playSteps(std::size_t count);
    void play(const Walkthrough::Step& step);
    bool over() const { return untilFinalPage_ && player_.onFinalPage(); }
    void at(const Line& line, const Callback& action) const;
    void follow(const Line& line);
    void backOut();
    void goTo(std::string_view label);
    const Way* firstWayTo(std::string_view label) const;

    void runSequence(std::string_view commands);
    void runBlock(std::string_view keyword, std::string_view head, std::string_view body);
    void runRepeated(std::string_view command);
    void runSettling(std::string_view command);
    void carryOut(std::string_view command);
    void pressItem(int item);
    Point takePoint(Words& words, bool mustReach) const;
    void drag(Words words);

    Player& player_;
    int level_;
    const Walkthrough& walkthrough_;
    bool untilFinalPage_ = false;  ///< Steps are being played, so the final page ends every command.
};

}  // namespace sevenlock
