#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "platform/clip.h"
#include "platform/log.h"

namespace sevenlock {

class Pointer;
class Scheduler;

enum class Cursor : std::uint8_t { arrow, hand, hidden };

/// The tree of clips with its clock and its pointer. It knows no window and no real time: whoever drives it
/// hands it events and tells it what time it is, and the same input gives the same game.
class Stage {
public:
    Stage(Art& art, Log& log, std::uint32_t seed);
    ~Stage();

    /// An empty clip under everything: add the app's own clips to it.
    Clip& root() const { return *root_; }
    Art& art() const { return art_; }
    Log& log() const { return log_; }
    /// Uniform in [0, 1).
    double random();

    // Time.

    Time now() const;
    /// Runs every frame, timer and tween that is due by then, in the order of their times.
    void advanceTo(Time time);
    /// When something is due next. Nothing if only input can change the stage.
    std::optional<Time> nextDue() const;
    /// Whether its look changes between those times too, so that it is worth drawing at the screen's rate.
    bool animating() const;
    /// Whether no delay or tween is pending and only loops play. Intervals and tick listeners do not count.
    bool settled() const;

    // Input, in stage coordinates.

    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// Forgets the press without a click, as when the app loses the pointer: the stage's listeners hear it
    /// let go, so that a drag ends.
    void cancelPress();
    void type(std::string_view text);
    void backspace();
    /// Runs any other event from outside. Clips that it removes stay in memory until it returns, or throws.
    void handle(const Callback& event);
    /// Whether an event has thrown: its handlers stopped half way, and what they left must not be kept.
    bool interrupted() const { return interrupted_; }

    Point pointer() const;
    /// The clip that a press at the point would reach first, or null.
    Clip* hitAt(Point point) const;
    /// Whether a press at the point would reach the clip, or one inside it, if nothing lay above it.
    bool takesPressAt(Clip& clip, Point point) const;
    /// The same as if every clip had its input on: what the player sees uppermost there.
    Clip* coverAt(Point point) const;
    Cursor cursor() const;
    /// The field that has the keyboard, or null. A device without keys shows its own keyboard while there is
    /// one and nothing covers it.
    Clip* focused() const { return focus_.get(); }
    /// Takes the keyboard from whatever field has it, as the device's own keyboard does when it is put away.
    void blur() { focus_ = {}; }
    /// Called at the end of every event from outside, once all that it set off has run. It may change the
    /// stage: that is part of the event.
    void afterEachEvent(Callback listener) { afterEachEvent_ = std::move(listener); }
    /// A hint for what prepares pictures ahead, which changes nothing in play: what the device raises over
    /// the stage while an editable field has the keyboard, or null if it has keys of its own.
    void raisesForTyping(const Symbol* board) { typingBoard_ = board; }
    const Symbol* typingBoard() const { return typingBoard_; }

    // Output.

    Drawing draw() const;
    /// How often a clip has changed its ways: what prepares pictures ahead looks again when it does, though
    /// nothing drawn has changed.
    int wayChanges() const { return wayChanges_; }

private:
    friend class Clip;
    friend class Pointer;
    friend class Scheduler;

    Art& art_;
    Log& log_;
    std::mt19937 random_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Pointer> pointer_;
    Symbol emptySymbol_;
    Placement emptyPlacement_;
    std::unique_ptr<Clip> root_;
    std::unique_ptr<Clip> listeners_;  ///< The target of the stage-wide listeners.
    std::unique_ptr<Clip> standIn_;    ///< What `Clip::child` gives for a missing child.
    std::vector<std::unique_ptr<Clip>> removed_;
    Handle<> focus_;
    Callback afterEachEvent_;
    const Symbol* typingBoard_ = nullptr;
    int eventDepth_ = 0;
    bool interrupted_ = false;
    int wayChanges_ = 0;
};

}  // namespace sevenlock
