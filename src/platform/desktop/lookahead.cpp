#include "platform/desktop/lookahead.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

namespace sevenlock {
namespace {

using PictureSet = std::set<const Picture*>;

/// What is placed but not drawn is mostly dialogs, which open less often than a timeline steps.
constexpr int distanceOfHidden = 2;

struct Candidate {
    const Picture* picture;
    int distance;
    double shownArea;  ///< Of its timeline.
    int depth;

    /// At one distance, the timeline that shows the most comes first: the rooms, then the many that may each
    /// open a close-up, then those around the level, which hardly ever move.
    auto rank() const { return std::tuple(distance, -shownArea, -depth); }
};

/// Calls `visit` for the placements that a timeline governs, with the frames on which they stand.
template <class Visit>
void forEachGoverned(const Symbol& symbol, int first, int last, const Visit& visit) {
    for (const Placement& placement : symbol.placements) {
        const bool group = placement.symbol != nullptr && placement.symbol->frames == 0;
        const int from = std::max(first, placement.first);
        const int to = std::min(last, placement.last);
        if (from > to) continue;
        if (group) {
            forEachGoverned(*placement.symbol, from, to, visit);
        } else {
            visit(placement, from, to);
        }
    }
}

/// The frames on which something new comes, in order. A long animation is no further from its end than one
/// step.
std::vector<int> changesOf(const Symbol& symbol) {
    std::vector<int> frames{1};
    forEachGoverned(symbol, 1, symbol.frames,
                    [&](const Placement&, int first, int /*last*/) { frames.push_back(first); });
    std::ranges::sort(frames);
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return frames;
}

/// Calls `visit` for the pictures that a placement shows as it appears.
void forEachOpening(const Placement& placement, const std::function<void(const Picture*)>& visit) {
    if (placement.picture != nullptr) {
        visit(placement.picture);
        return;
    }
    forEachGoverned(*placement.symbol, 1, 1,
                    [&](const Placement& inner, int, int) { forEachOpening(inner, visit); });
}

/// The size of the largest drawn picture that the clip's frame has placed.
double shownAreaOf(const Clip& clip, const PictureSet& drawn) {
    double largest = 0;
    forEachGoverned(clip.symbol(), clip.currentFrame(), clip.currentFrame(),
                    [&](const Placement& placement, int, int) {
                        forEachOpening(placement, [&](const Picture* picture) {
                            if (drawn.contains(picture))
                                largest = std::max(largest, picture->area.width * picture->area.height);
                        });
                    });
    return largest;
}

void addTimeline(const Clip& clip, const PictureSet& drawn, std::vector<Candidate>& candidates) {
    int depth = 0;
    for (const Clip* outer = clip.parent(); outer != nullptr; outer = outer->parent()) ++depth;
    const double shownArea = shownAreaOf(clip, drawn);

    const std::vector<int> changes = changesOf(clip.symbol());
    const auto stepOf = [&](int frame) { return std::ranges::upper_bound(changes, frame) - changes.begin(); };
    // Round the end too: the last room of a ring lies beside the first.
    const auto stepsTo = [&](int frame) {
        const auto steps = std::abs(stepOf(frame) - stepOf(clip.currentFrame()));
        return static_cast<int>(std::min(steps, std::ssize(changes) - steps));
    };
    forEachGoverned(clip.symbol(), 1, clip.symbol().frames,
                    [&](const Placement& placement, int first, int last) {
                        const bool placed = clip.currentFrame() >= first && clip.currentFrame() <= last;
                        // A clip that is placed has its own turn.
                        if (placed && placement.picture == nullptr) return;
                        const int distance =
                            placed ? distanceOfHidden : std::max(1, std::min(stepsTo(first), stepsTo(last)));
                        forEachOpening(placement, [&](const Picture* picture) {
                            if (!drawn.contains(picture))
                                candidates.push_back({picture, distance, shownArea, depth});
                        });
                    });
}

}  // namespace

std::vector<const Picture*> likelyPictures(Clip& root, const Drawing& drawing) {
    PictureSet drawn;
    for (const Stroke& stroke : drawing) drawn.insert(stroke.picture);
    std::vector<Candidate> candidates;
    root.forEach([&](const Clip& clip) {
        if (clip.symbol().frames > 0) addTimeline(clip, drawn, candidates);
    });
    std::ranges::stable_sort(candidates, {}, &Candidate::rank);

    // The drawing comes first: what a close-up covers is wanted again as soon as that closes.
    drawn.erase(nullptr);
    std::vector<const Picture*> pictures(drawn.begin(), drawn.end());
    for (const Candidate& candidate : candidates) pictures.push_back(candidate.picture);
    return pictures;
}

}  // namespace sevenlock
