#include "platform/desktop/lookahead.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace sevenlock {
namespace {

constexpr int distanceOfUndrawn = 1;
constexpr int distanceOfHidden = 2;
/// How much further than its steps lies a page of the shell, seen from a level.
constexpr int distanceOfPages = 2;
/// A mirror of a close-up, a lamp, a switch: a clip of so few frames shows its first or, once done, its last,
/// as the game stands when its room is entered, so the small pictures of both are as near.
constexpr int fewFrames = 4;
/// What the pictures of a set of states may take, all told.
constexpr std::size_t maxStatesBytes = 2 * megabyte;

/// A room may leave an edge of the stage to the strip of items.
bool showsARoom(double area) {
    return area >= 0.75 * stageArea.width * stageArea.height;
}

/// How many changes lie between two frames, round the end too: the last room of a ring lies beside the first,
/// and a clip that code sets by the state of the game shows its first frame or, once done, its last.
int stepsBetween(const std::vector<int>& changes, int from, int to) {
    const auto stepOf = [&](int frame) { return std::ranges::upper_bound(changes, frame) - changes.begin(); };
    const auto steps = std::abs(stepOf(to) - stepOf(from));
    return static_cast<int>(std::min(steps, std::ssize(changes) - steps));
}

/// How many of the changes lie within a run of frames.
int stepsWithin(const std::vector<int>& changes, std::pair<int, int> run) {
    return static_cast<int>(std::ranges::count_if(
        changes, [&](int change) { return change >= run.first && change <= run.second; }));
}

/// How many changes a running timeline passes on its way from one frame to a later one.
int stepsAhead(const std::vector<int>& changes, int from, int to) {
    return static_cast<int>(std::ranges::upper_bound(changes, to) - std::ranges::upper_bound(changes, from));
}

/// The fewest steps from a frame to any of a run of them.
int stepsTo(const std::vector<int>& changes, int from, int first, int last) {
    if (from >= first && from <= last) return 0;
    return std::min(stepsBetween(changes, from, first), stepsBetween(changes, from, last));
}

/// Calls `visit` for the placements that a timeline governs, with the frames on which they stand.
template <class Visit>
void forEachGoverned(const Symbol& symbol, int first, int last, const Visit& visit) {
    for (const Placement& placement : symbol.placements) {
        const int from = std::max(first, placement.first);
        const int to = std::min(last, placement.last);
        if (from > to) continue;
        if (placement.symbol != nullptr && placement.symbol->frames == 0) {
            forEachGoverned(*placement.symbol, from, to, visit);
        } else {
            visit(placement, from, to);
        }
    }
}

}  // namespace

/// A tile or a cell of a puzzle: still pictures on many frames, all small, which the code picks by the state
/// of the game, so that any of them may show when it is entered. A clip of fewer frames has its own rule.
bool Lookahead::isSetOfStates(const Learnt& learnt) {
    if (std::ssize(learnt.changes) <= fewFrames) return false;
    std::size_t bytes = 0;
    for (const Governed& governed : learnt.governed) {
        const Picture* picture = governed.placement->picture;
        if (picture == nullptr || !isSmall(*picture) || !governed.placement->tracks.empty()) return false;
        bytes += PictureCache::bytesOf(*picture);
    }
    return bytes <= maxStatesBytes;
}

struct Lookahead::Candidate {
    const Picture* picture;
    int distance;
    double shownArea;  ///< Of its timeline.
    int depth;

    /// At one distance, small pictures come first: they are many, and ready soon. Then the timeline that
    /// shows the most: the rooms, then the many that may each open a close-up, then those around the level,
    /// which hardly ever move.
    auto rank() const { return std::tuple(distance, !isSmall(*picture), -shownArea, -depth); }
};

const Lookahead::Learnt& Lookahead::learn(const Symbol& symbol) {
    if (const auto found = learnt_.find(&symbol); found != learnt_.end()) return found->second;
    Learnt learnt;
    forEachGoverned(symbol, 1, std::max(1, symbol.frames),
                    [&](const Placement& placement, int first, int last) {
                        learnt.governed.push_back({&placement, first, last});
                    });
    // A long animation is no further from its end than one step.
    learnt.changes.push_back(1);
    for (const Governed& governed : learnt.governed) learnt.changes.push_back(governed.first);
    std::ranges::sort(learnt.changes);
    learnt.changes.erase(std::unique(learnt.changes.begin(), learnt.changes.end()), learnt.changes.end());

    std::unordered_map<const Picture*, int> away;
    const auto add = [&](const Picture* picture, int steps) {
        const auto [found, added] = away.emplace(picture, steps);
        if (!added) found->second = std::min(found->second, steps);
    };
    const bool states = isSetOfStates(learnt);
    for (const Governed& governed : learnt.governed) {
        const int steps = states ? 0 : stepsTo(learnt.changes, 1, governed.first, governed.last);
        if (const Picture* picture = governed.placement->picture) {
            const bool eitherEnd = symbol.frames <= fewFrames && isSmall(*picture);
            add(picture, eitherEnd ? std::min(steps, stepsTo(learnt.changes, learnt.changes.back(),
                                                             governed.first, governed.last))
                                   : steps);
        } else {
            for (const Shown& shown : learn(*governed.placement->symbol).shown)
                add(shown.picture, steps + shown.away);
        }
    }
    for (const auto& [picture, steps] : away) {
        learnt.shown.push_back({picture, steps});
        learnt.largestArea = std::max(learnt.largestArea, picture->area.width * picture->area.height);
    }
    std::ranges::sort(learnt.shown, {},
                      [](const Shown& shown) { return std::pair(shown.away, shown.picture->file); });
    return learnt_.emplace(&symbol, std::move(learnt)).first->second;
}

/// The size of the largest drawn picture that the clip's frame has placed.
double Lookahead::shownAreaOf(const Clip& clip, const PictureSet& drawn) {
    double largest = 0;
    const auto consider = [&](const Picture* picture) {
        if (drawn.contains(picture)) largest = std::max(largest, picture->area.width * picture->area.height);
    };
    for (const Governed& governed : learn(clip.symbol()).governed) {
        if (clip.currentFrame() < governed.first || clip.currentFrame() > governed.last) continue;
        if (governed.placement->picture != nullptr) {
            consider(governed.placement->picture);
            continue;
        }
        for (const Shown& shown : learn(*governed.placement->symbol).shown) {
            if (shown.away == 0) consider(shown.picture);
        }
    }
    return largest;
}

/// The frames around the current one that the most placements stand on throughout, but not on all, and in
/// which something changes: the rooms of a level, which share its arrows and its strip, with its pages
/// outside. None while the timeline plays.
std::pair<int, int> Lookahead::runAround(const Clip& clip, const Learnt& learnt) {
    if (clip.playing()) return {0, 0};
    const int current = clip.currentFrame();
    std::map<std::pair<int, int>, int> spans;
    for (const Governed& governed : learnt.governed) {
        if (current < governed.first || current > governed.last || governed.first == governed.last) continue;
        if (governed.first <= 1 && governed.last >= clip.symbol().frames) continue;
        ++spans[{governed.first, governed.last}];
    }
    std::pair<int, int> run{0, 0};
    int most = 0;
    for (const auto& entry : spans) {
        // A room of several frames is no run of rooms.
        if (entry.second > most && stepsWithin(learnt.changes, entry.first) > 1) {
            run = entry.first;
            most = entry.second;
        }
    }
    return run;
}

Lookahead::Bearings Lookahead::bearingsOf(const Clip& clip, const Learnt& learnt, double shownArea) {
    Bearings bearings{.current = clip.currentFrame(), .playing = clip.playing()};
    // Only the outermost timeline that shows a room, the level's, has rooms and pages: a close-up as large
    // has none. What lies outside its rooms is further than any of them.
    if (showsARoom(shownArea)) {
        bool outermost = true;
        for (const Clip* outer = clip.parent(); outer != nullptr; outer = outer->parent())
            outermost = outermost && !showingRooms_.contains(outer);
        if (outermost) bearings.run = runAround(clip, learnt);
        showingRooms_.insert(&clip);
    }
    bearings.stepsAcrossRun = stepsWithin(learnt.changes, bearings.run);
    // A timeline that shows a level through a clip of its own is the shell around it: its other frames are
    // the pages of the menu.
    bearings.hosts = bearings.run.first == 0 && !bearings.playing &&
                     std::ranges::any_of(learnt.governed, [&](const Governed& governed) {
                         const Symbol* symbol = governed.placement->symbol;
                         return bearings.current >= governed.first && bearings.current <= governed.last &&
                                symbol != nullptr && symbol->frames > 0 &&
                                learn(*symbol).largestArea >= stageArea.width * stageArea.height;
                     });
    if (bearings.hosts) hosts_.insert(&clip);
    bearings.led = !bearings.playing && led_.contains(&clip.symbol());
    // Beside the level, the shell's dialogs, which draw nothing while it plays, are pages too.
    for (const Clip* inner = &clip; inner->parent() != nullptr; inner = inner->parent()) {
        if (hosts_.contains(inner->parent()) && !drawing_.contains(inner)) bearings.page = true;
    }
    // What a hidden clip places is a dialog, which opens less often than a timeline steps; what a clip in
    // sight places but does not draw is a close-up about to grow in.
    for (const Clip* outer = &clip; outer != nullptr; outer = outer->parent()) {
        bearings.inSight = bearings.inSight && outer->visible();
    }
    return bearings;
}

int Lookahead::distanceTo(const Bearings& bearings, const Learnt& learnt, const Governed& governed) {
    const int current = bearings.current;
    if (current >= governed.first && current <= governed.last)
        return (bearings.inSight ? distanceOfUndrawn : distanceOfHidden) +
               (bearings.page ? distanceOfPages : 0);
    int distance = std::max(1, stepsTo(learnt.changes, current, governed.first, governed.last));
    const auto [runFirst, runLast] = bearings.run;
    if (runFirst > 0 && (governed.last < runFirst || governed.first > runLast))
        distance += bearings.stepsAcrossRun;
    if (bearings.hosts || bearings.page) distance += distanceOfPages;
    // Where the presses lead is known, and one step away: the rest lies a step further.
    if (bearings.led) ++distance;
    // What a running timeline comes to next is sure, and soon: it goes before what waits for the player.
    if (bearings.playing && governed.first > current) {
        distance = std::min(distance, stepsAhead(learnt.changes, current, governed.first) - 1);
    }
    return distance;
}

void Lookahead::addTimeline(const Clip& clip, const PictureSet& drawn, std::vector<Candidate>& candidates) {
    int depth = 0;
    for (const Clip* outer = clip.parent(); outer != nullptr; outer = outer->parent()) ++depth;
    const double shownArea = shownAreaOf(clip, drawn);
    const Learnt& learnt = learn(clip.symbol());
    const Bearings bearings = bearingsOf(clip, learnt, shownArea);
    for (const Governed& governed : learnt.governed) {
        const bool placed = bearings.current >= governed.first && bearings.current <= governed.last;
        // A clip that is placed has its own turn.
        if (placed && governed.placement->picture == nullptr) continue;
        const int distance = distanceTo(bearings, learnt, governed);
        const auto add = [&](const Picture* picture, int away) {
            if (!drawn.contains(picture)) candidates.push_back({picture, distance + away, shownArea, depth});
        };
        if (governed.placement->picture != nullptr) {
            add(governed.placement->picture, 0);
        } else {
            forEachShown(*governed.placement, add);
        }
    }
}

template <class Visit>
void Lookahead::forEachShown(const Placement& placement, const Visit& visit) {
    // As it was is as it comes back, unless the game has moved on meanwhile: its other frames lie a step
    // further than they would.
    int further = 0;
    if (const auto found = lastShown_.find(&placement); found != lastShown_.end()) {
        for (const Picture* picture : found->second) visit(picture, 0);
        further = 1;
    }
    for (const Shown& shown : learn(*placement.symbol).shown) visit(shown.picture, shown.away + further);
}

/// Notes what each clip drew, with all inside it.
void Lookahead::remember(Clip& root, const PictureSet& drawn) {
    std::vector<Clip*> clips;
    root.forEach([&](Clip& clip) { clips.push_back(&clip); });
    std::unordered_map<const Clip*, PictureSet> under;
    // Children come after their parents, so backwards each is complete before it is handed up.
    std::reverse(clips.begin(), clips.end());
    for (Clip* clip : clips) {
        PictureSet& own = under[clip];
        if (clip->symbol().frames > 0) {
            for (const Governed& governed : learn(clip->symbol()).governed) {
                const Picture* picture = governed.placement->picture;
                if (picture != nullptr && drawn.contains(picture) && clip->currentFrame() >= governed.first &&
                    clip->currentFrame() <= governed.last)
                    own.insert(picture);
            }
        }
        if (own.empty()) continue;
        drawing_.insert(clip);
        lastShown_[&clip->placement()].assign(own.begin(), own.end());
        if (Clip* parent = clip->parent()) under[parent].insert(own.begin(), own.end());
    }
}

/// What a press on a clip leads to is one step away, however far along its timeline that lies, and ranks with
/// the rooms.
void Lookahead::addLead(const Clip::Lead& lead, const PictureSet& drawn, std::vector<Candidate>& candidates) {
    const double fullStage = stageArea.width * stageArea.height;
    const auto add = [&](const Picture* picture, int away) {
        if (!drawn.contains(picture)) candidates.push_back({picture, 1 + away, fullStage, 0});
    };
    for (const Governed& governed : learn(*lead.timeline).governed) {
        if (lead.frame < governed.first || lead.frame > governed.last) continue;
        if (governed.placement->picture != nullptr) {
            add(governed.placement->picture, 0);
        } else {
            forEachShown(*governed.placement, add);
        }
    }
}

std::vector<Likely> Lookahead::likelyPictures(Clip& root, const Drawing& drawing) {
    PictureSet drawn;
    for (const Stroke& stroke : drawing) drawn.insert(stroke.picture);
    drawing_.clear();
    hosts_.clear();
    remember(root, drawn);
    showingRooms_.clear();
    led_.clear();
    root.forEach([&](const Clip& clip) {
        if (clip.lead().timeline != nullptr && clip.visible()) led_.insert(clip.lead().timeline);
    });
    std::vector<Candidate> candidates;
    root.forEach([&](const Clip& clip) {
        if (clip.symbol().frames > 0) addTimeline(clip, drawn, candidates);
        if (clip.lead().timeline != nullptr && clip.visible()) addLead(clip.lead(), drawn, candidates);
    });
    std::ranges::stable_sort(candidates, {}, &Candidate::rank);
    // The drawing comes first: what a close-up covers is wanted again as soon as that closes.
    std::vector<Likely> pictures;
    PictureSet listed{nullptr};
    for (const Stroke& stroke : drawing) {
        if (listed.insert(stroke.picture).second) pictures.push_back({stroke.picture, 0});
    }
    for (const Candidate& candidate : candidates) {
        if (listed.insert(candidate.picture).second)
            pictures.push_back({candidate.picture, candidate.distance});
    }
    return pictures;
}

}  // namespace sevenlock
