#pragma once

#include <array>

#include "levels/patterns/content.h"

namespace sevenlock::level6 {

/// Whether each of the four course dials points at its mark.
extern const std::array<Flag, 4> angleFlags;

/// A pointer `dial.arrow` that is dragged round a ring until it meets the unseen mark `dial.ss`. Its flag
/// follows every move, so the dial shows itself set only when it is next opened.
struct AngleDial {
    Flag onMark;

    bool done(const Level& level) const { return level.isSet(onMark); }
    void arm(Content& content) const;

    void onMove(Content& content) const;
};

/// The steps of the panel: buttons `c1` to `c4` on frame 1 lead to the dials on frames 2 to 5, and `dds`
/// leads back, where `miss<k>` shows if that dial is off its mark. Once all four are set the panel plays from
/// "ss", and ends in `onFinish`.
Content::Config angleDialPanel(Action onFinish);

}  // namespace sevenlock::level6
