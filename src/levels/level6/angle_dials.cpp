/*
 * Runs a panel of four dials that are set one at a time. Each move of an arrow rewrites that
 * dial's flag, but the four flags are judged together only when the panel arms frame 1 or a dial's
 * back button is tapped. Once all are set, `all_angles` is recorded and the finish plays.
 * Otherwise the back button returns to frame 1 and marks the dial if it is off.
 */
#include "levels/level6/angle_dials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "levels/level6/level.h"
#include "platform/table_entry.h"

namespace sevenlock::level6 {

const std::array<Flag, 4> angleFlags{&Vars::angle1, &Vars::angle2, &Vars::angle3, &Vars::angle4};

namespace {

constexpr double dialRadius = 150;
constexpr double angleConvert = 180 / std::numbers::pi;  ///< Degrees in a radian.

/// Starts the finish if all four dials are set, and says whether it did.
bool checks(Content& panel) {
    Level& level = panel.level();
    if (!std::ranges::all_of(angleFlags, [&](Flag flag) { return level.isSet(flag); })) return false;
    level.set(&Vars::all_angles);
    panel.gotoAndPlay("ss");
    return true;
}

struct Overview {
    void arm(Content& panel) const {
        if (checks(panel)) return;
        for (Clip* button : panel.series("c")) {
            const std::string view = numbered("s", button->number());
            panel.onClick(*button, [&panel, view] { panel.gotoAndStop(view); });
            button->leadsTo(panel, view);
        }
    }
};

struct DialView {
    int dial;

    bool done(const Level& level) const { return level.isSet(&Vars::all_angles); }
    void arm(Content& panel) const {
        // With the other dials set, this one is likely set too when it is confirmed, and the course is done.
        const auto others =
            std::ranges::count_if(angleFlags, [&](Flag flag) { return panel.level().isSet(flag); }) -
            (panel.level().isSet(angleFlags[dial - 1]) ? 1 : 0);
        // With dials 1 to 3 set, the view of dial 4 counts 3 - 0 = 3 others and leads to "ss",
        // while the view of dial 1 counts 3 - 1 = 2 and leads to frame 1.
        panel.child("dds").leadsTo(panel, others == std::ssize(angleFlags) - 1 ? Frame("ss") : Frame(1));
        panel.onClick(panel.child("dds"), [&panel, dial = dial] {
            if (checks(panel)) return;
            panel.gotoAndStop(1);
            if (const Flag* set = entryOf(panel, angleFlags, dial - 1))
                panel.child("miss", dial).setVisible(!panel.level().isSet(*set));
        });
    }
};

}  // namespace

void AngleDial::arm(Content& content) const {
    content.startDrag(content.child("mm"));
    content.onPress(content.child("dial").child("arrow"), [this, &content] {
        content.onStage(Event::move, [this, &content] { onMove(content); });
        content.onStage(Event::release, [&content] { content.unhookStage(); });
    });
}

void AngleDial::onMove(Content& content) const {
    const Clip& dial = content.child("dial");
    Clip& arrow = dial.child("arrow");
    if (content.child("mm").boundsOverlap(arrow)) {
        const Point pointer = dial.pointer();
        const double angle = std::atan2(pointer.y, pointer.x);
        // The arrow keeps to the ring however far out the pointer is: a pointer at (30, 0) gives
        // angle 0, hence position (150, 0) and rotation 90.
        arrow.moveTo(Point{std::cos(angle), std::sin(angle)} * dialRadius);
        arrow.setRotation(angle * angleConvert + 90);
    }
    Vars& vars = varsOf(content);
    // Written on each move, even if the arrow stayed put, so leaving the mark clears the flag
    // again. Until `angles_seen` is set, an arrow on the mark still counts as off.
    onMark.in(vars) = vars.angles_seen && arrow.boundsOverlap(dial.child("ss"));
}

Content::Config angleDialPanel(Action onFinish) {
    return {{1, Overview{}},     {"s1", DialView{1}}, {"s2", DialView{2}},
            {"s3", DialView{3}}, {"s4", DialView{4}}, {nextToLastFrame, Cue{std::move(onFinish)}}};
}

}  // namespace sevenlock::level6
