#include "platform/desktop/lookahead.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace sevenlock {
namespace {

struct Candidate {
    const Picture* picture;
    int distance;
    int depth;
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

/// Adds what a placement shows as it appears.
void addOpening(const Placement& placement, int distance, int depth, std::vector<Candidate>& candidates) {
    if (placement.picture != nullptr) {
        candidates.push_back({placement.picture, distance, depth});
        return;
    }
    forEachGoverned(*placement.symbol, 1, 1, [&](const Placement& inner, int, int) {
        addOpening(inner, distance, depth, candidates);
    });
}

void addTimeline(const Clip& clip, std::vector<Candidate>& candidates) {
    int depth = 0;
    for (const Clip* outer = clip.parent(); outer != nullptr; outer = outer->parent()) ++depth;

    const std::vector<int> changes = changesOf(clip.symbol());
    const auto stepOf = [&](int frame) { return std::ranges::upper_bound(changes, frame) - changes.begin(); };
    // Round the end too: the last room of a ring lies beside the first.
    const auto stepsTo = [&](int frame) {
        const auto steps = std::abs(stepOf(frame) - stepOf(clip.currentFrame()));
        return static_cast<int>(std::min(steps, std::ssize(changes) - steps));
    };
    forEachGoverned(clip.symbol(), 1, clip.symbol().frames,
                    [&](const Placement& placement, int first, int last) {
                        if (clip.currentFrame() < first || clip.currentFrame() > last) {
                            addOpening(placement, std::max(1, std::min(stepsTo(first), stepsTo(last))), depth,
                                       candidates);
                        } else if (placement.picture != nullptr) {
                            candidates.push_back({placement.picture, 0, depth});
                        }
                    });
}

}  // namespace

std::vector<const Picture*> likelyPictures(Clip& root) {
    std::vector<Candidate> candidates;
    root.forEach([&](const Clip& clip) {
        if (clip.symbol().frames > 0) addTimeline(clip, candidates);
    });
    // Inner timelines move more often than those around them: a close-up opens sooner than the level ends.
    std::ranges::stable_sort(candidates, {},
                             [](const Candidate& c) { return std::tuple(c.distance, -c.depth); });

    std::vector<const Picture*> pictures(candidates.size());
    std::ranges::transform(candidates, pictures.begin(), &Candidate::picture);
    return pictures;
}

}  // namespace sevenlock
