#pragma once

// The steps that take one tap, or none.

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock {

/// Shows a picture of the frame only while a condition holds, such as the reminder of a clue that has been
/// seen or a tip that is true only until it has been followed. A drawing without the picture, such as a
/// close-up's look in the room, is left alone.
Cue showIf(std::string picture, Condition condition);

/// A lid, door or bag that opens at a tap.
struct CoverClip {
    Flag open;  ///< Without one the cover is shut again at every showing.
    std::string area = "mc";
    Action onOpen;
    Event opensOn = Event::click;

    bool done(const Level& level) const { return level.isSet(open); }
    void arm(Content& content) const;
};

/// The picture of an item, which a press takes into the strip.
struct PickupSpot {
    int item = 0;
    Flag taken;
    Action onTake;
    std::string picture = "pt1";

    void arm(Content& content) const;
};

/// A place that accepts one item: select it in the strip, then tap here.
struct UseTarget {
    int item = 0;
    Flag used;
    std::string area = "mc2";
    Condition needs;
    bool keepsItem = false;  ///< The item is only deselected, for another use elsewhere.
    bool leavesSlotLit =
        false;  ///< A kept item's own clip goes back to its normal look; its slot and the caption stay.
    Action onUse;

    bool done(const Level& level) const { return level.isSet(used); }
    void arm(Content& content) const;
};

/// Only waits: the clip is shown on its next rest once something elsewhere has set the flag.
struct WaitFor {
    Flag flag;  ///< Without one it waits for other code to move the clip on.

    bool done(const Level& level) const { return level.isSet(flag); }
    void arm(Content& /*content*/) const {}
};

/// A rule that is armed only if a condition holds when its frame is shown.
template <class Rule>
struct OnlyIf {
    Condition condition;
    Rule rule;

    bool done(const Level& level) const requires requires { rule.done(level); }
    { return rule.done(level); }
    void arm(Content& content) {
        if (condition.holds(content.level())) rule.arm(content);
    }
};

/// Notes that a clue has been shown. Its lock refuses the answer until then.
struct ClueMarker {
    Flag seen;

    void arm(Content& content) const { content.level().set(seen); }
};

}  // namespace sevenlock
