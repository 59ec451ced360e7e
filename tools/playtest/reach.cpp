/*
 * Finds clips by the end of their instance path, and probes the stage for a point where a press
 * lands on one. A point counts only if the clip hit there is the target or lies inside it, so
 * places covered by something else are passed over.
 */
#include "playtest/reach.h"

#include <cmath>

#include "platform/stage.h"
#include "playtest/words.h"

namespace sevenlock {
namespace {

// Matches from the last name backwards and skips unnamed ancestors: `a.b` fits a `b` inside an
// unnamed clip inside `a`. The clip itself must bear the last name.
bool pathEndsWith(const Clip& last, Words names) {
    const Clip* clip = &last;
    for (; !names.empty(); names = names.first(names.size() - 1)) {
        if (clip == nullptr || clip->name() != names.back()) return false;
        do {
            clip = clip->parent();
        } while (clip != nullptr && clip->name().empty());
    }
    return true;
}

bool takesInput(const Clip* clip) {
    return clip == nullptr || (clip->visible() && clip->inputEnabled() && takesInput(clip->parent()));
}

bool liesIn(const Clip* inner, const Clip& outer) {
    return inner != nullptr && (inner == &outer || liesIn(inner->parent(), outer));
}

}  // namespace

std::vector<Clip*> clipsAt(Clip& scope, std::string_view path) {
    const auto names = split(path, ".");
    std::vector<Clip*> clips;
    // Without names `pathEndsWith` would accept every clip.
    if (names.empty()) return clips;
    scope.forEach([&](Clip& clip) {
        if (pathEndsWith(clip, names)) clips.push_back(&clip);
    });
    return clips;
}

/// The centre first, then the crossings of ever finer grids, each tried once.
std::optional<Point> reach(const Clip& clip, int finestGrid) {
    if (!takesInput(&clip)) return std::nullopt;
    const Rect area = clip.bounds().intersection(stageArea);
    if (area.empty()) return std::nullopt;
    for (int cells = 2; cells <= finestGrid; cells *= 2) {
        for (int row = 1; row < cells; ++row) {
            for (int column = 1; column < cells; ++column) {
                // Both even means a crossing of the grid before, already tried: of the 9 crossings
                // at 4 cells, (2, 2) is the centre from 2 cells, which leaves 8.
                if (row % 2 == 0 && column % 2 == 0) continue;
                const Point point =
                    rounded({area.x + area.width * column / cells, area.y + area.height * row / cells});
                if (liesIn(clip.stage().hitAt(point), clip)) return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Point> reach(Clip& scope, std::string_view path) {
    for (const Clip* clip : clipsAt(scope, path)) {
        if (const auto point = reach(*clip)) return point;
    }
    return std::nullopt;
}

Point rounded(Point point) {
    return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
}

}  // namespace sevenlock
