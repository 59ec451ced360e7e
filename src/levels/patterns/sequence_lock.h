#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock {

/// How a button answers a press. The press is judged when this calls `done`.
using PressLook = std::function<void(Content& content, Clip& button, const Callback& done)>;

/// The button dips for a moment, with the input gate closed.
void dipButton(Content& content, Clip& button, const Callback& done);
/// The button stays on its frame 2.
void lightButton(Content& content, Clip& button, const Callback& done);
/// The button plays from its frame 2.
void playButton(Content& content, Clip& button, const Callback& done);

/// When a sequence lock throws a wrong entry away.
enum class Forgets : std::uint8_t {
    never,     ///< The player steps back and opens the close-up again.
    atOnce,    ///< At the first wrong press, which does not begin the next entry.
    whenFull,  ///< Once it is as long as the answer.
};

/// Buttons `m1`, `m2`, … to be pressed in one order.
struct SequenceLock {
    std::string answer;  ///< The names of the buttons, joined: "m1m2m2".
    Condition needs;     ///< As a rule, that the clue has been seen.
    bool waits = false;  ///< Until `needs` holds the buttons do not even move.
    Flag solved;
    Action onSolve;
    Time pause{};       ///< Between the solve and the reveal.
    std::string sound;  ///< Of a press. Empty for none.
    std::string stem = "m";
    bool handCursor = true;  ///< Over the buttons.
    PressLook look = dipButton;
    Forgets forgets = Forgets::never;
    Action onForget;
    /// A button, played from its frame 2, that tries the entry or throws it away. Without one every press
    /// tries.
    std::string enter;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content);

    void press(Content& content, Clip& button);
    void judge(Content& content);
    void forget(Content& content);
    /// Solves the lock if the entry is right, and says whether it did.
    bool tryEntry(Content& content) const;

    std::string entry;
};

}  // namespace sevenlock
