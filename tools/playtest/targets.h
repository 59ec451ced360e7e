#pragma once

// What a finger meets: the check of the clips that take a press at a settled moment. See docs/playtest.md.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/stage.h"

namespace sevenlock {

/// The edge of the smallest thing that a finger can be asked to press.
inline constexpr double fingertip = 44;

/// One clip that a finger cannot press as the screen promises.
struct TargetFault {
    std::string rule;  ///< "small", "under" or "controls".
    std::string path;  ///< Of the clip.
    std::string text;  ///< What is wrong, for people.
};

/// A fault that the check lets be, in one level, and why.
struct AllowedFault {
    int level = 0;
    std::string path;  ///< Its end, as for `tap PATH`.
    std::string rule;
    std::string reason;
};

/// A line for each: `LEVEL PATH RULE REASON`.
std::vector<AllowedFault> readAllowedFaults(const std::string& file, std::string_view text);
bool excuses(const AllowedFault& allowed, int level, const TargetFault& fault);

/// The clip that a press meeting `hit` is for: the innermost one around it that listens for taps.
const Clip* tapTaker(const Clip* hit);
/// The home, sound and walkthrough buttons, and the strip with its page buttons. `clip` lies in `level`.
bool isControl(const Clip& clip, const Clip& level);

/// Where the level's own targets must not lie, as their clips lie now: the host's buttons, the strip and the
/// banner. An area is empty while its clips are not there.
std::vector<Rect> controlAreas(const Stage& stage, const Clip& level);

/// Looks at every clip that listens for a press or a click and that a press could reach but for what lies
/// above it. Each must take presses over at least a fingertip, and must not lie wholly under other clips
/// that take them. While a room of a level is shown, its own, all but the controls, keep clear of the
/// controls.
class TargetCheck {
public:
    /// `room`: the running level while it shows a room, else null.
    std::vector<TargetFault> faults(Stage& stage, const Clip* room, int level);

private:
    /// By what a press depends on, since a walkthrough shows the same screen again and again.
    std::unordered_map<std::size_t, std::vector<TargetFault>> known_;
};

}  // namespace sevenlock
