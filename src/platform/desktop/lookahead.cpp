#include "platform/desktop/lookahead.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "platform/stage.h"

namespace sevenlock {
namespace {

constexpr int distanceOfUndrawn = 0;
constexpr int distanceOfHidden = 2;
/// Of what a hidden clip drew before it hid.
constexpr int distanceOfHiddenSeen = 1;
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

/// A field that the player types into, which raises the device's keyboard, if it has no keys.
bool takesTyping(const Symbol& symbol) {
    return symbol.textField && symbol.textField->width > 0;
}

/// Calls `visit` for the placements that a timeline governs, with the frames on which they stand.
template <class Visit>
void forEachGoverned(const Symbol& symbol, int first, int last, const Visit& visit) {
    for (const Placement& placement : symbol.placements) {
        const int from = std::max(first, placement.first);
        const int to = std::min(last, placement.last);
        if (from > to) continue;
        if (placement.symbol != nullptr && placement.symbol->frames == 0 && !takesTyping(*placement.symbol)) {
            forEachGoverned(*placement.symbol, from, to, visit);
        } else {
            visit(placement, from, to);
        }
    }
}

}  // namespace

/// A tile or a cell of a puzzle, or a mirror of several stages: still pictures, all small, which the code
/// picks by the state of the game, so that any of them may show when it is entered. A clip of a few frames is
/// one only if each frame shows a picture of its own, alone besides what stands on all of them: then it is no
/// close-up opening.
bool Lookahead::isSetOfStates(const Learnt& learnt) {
    std::vector<const Governed*> states;
    for (const Governed& governed : learnt.governed) {
        if (governed.first > 1 || governed.last < learnt.frames) states.push_back(&governed);
    }
    const auto changes = std::ssize(learnt.changes);
    const bool onePerFrame =
        std::ssize(states) == changes && std::ranges::all_of(states, [](const Governed* governed) {
            return governed->first == governed->last;
        });
    if (changes <= 2 || (changes <= fewFrames && !onePerFrame)) return false;
    std::size_t bytes = 0;
    for (const Governed* governed : states) {
        const Picture* picture = governed->placement->picture;
        if (picture == nullptr || !isSmall(*picture) || !governed->placement->tracks.empty()) return false;
        bytes += PictureCache::bytesOf(*picture);
    }
    return bytes <= maxStatesBytes;
}

/// A lamp, a switch or a mirror of a close-up: a clip of a few frames, each of small pictures only.
bool Lookahead::isLamp(const Learnt& learnt) {
    return learnt.frames > 1 && learnt.frames <= fewFrames &&
           std::ranges::all_of(learnt.governed, [](const Governed& governed) {
               return governed.placement->picture != nullptr && isSmall(*governed.placement->picture);
           });
}

/// Each picture that may come, with the nearest rank that any timeline gives it, and when it got that rank:
/// of two as near, the one named first goes first.
class Lookahead::Candidates {
public:
    explicit Candidates(const PictureSet& drawn)
        : drawn_(drawn), entries_(drawn.get_allocator()), index_(drawn.get_allocator()) {}

    /// At one distance, small pictures come first: they are many, and ready soon. Then the timeline that
    /// shows the most: the rooms, then the many that may each open a close-up, then those around the level,
    /// which hardly ever move.
    void add(const Picture* picture, int distance, double shownArea, int depth) {
        if (picture == nullptr || drawn_.contains(picture)) return;
        const Entry entry{picture, {distance, !isSmall(*picture), -shownArea, -depth}, named_++};
        const auto [found, added] = index_.try_emplace(picture, entries_.size());
        if (added) {
            entries_.push_back(entry);
        } else if (entry.rank < entries_[found->second].rank) {
            entries_[found->second] = entry;
        }
    }

    /// Nearest first.
    void appendTo(std::vector<Likely>& pictures) {
        std::ranges::sort(entries_, [](const Entry& one, const Entry& other) {
            return std::tie(one.rank, one.named) < std::tie(other.rank, other.named);
        });
        for (const Entry& entry : entries_) pictures.push_back({entry.picture, std::get<0>(entry.rank)});
    }

private:
    struct Entry {
        const Picture* picture;
        std::tuple<int, bool, double, int> rank;
        std::size_t named;
    };
    const PictureSet& drawn_;
    std::pmr::vector<Entry> entries_;
    std::pmr::unordered_map<const Picture*, std::size_t> index_;
    std::size_t named_ = 0;
};

const Lookahead::Learnt& Lookahead::learn(const Symbol& symbol) {
    if (const auto found = learnt_.find(&symbol); found != learnt_.end()) return found->second;
    Learnt learnt{.frames = std::max(1, symbol.frames)};
    forEachGoverned(symbol, 1, std::max(1, symbol.frames),
                    [&](const Placement& placement, int first, int last) {
                        learnt.governed.push_back({&placement, first, last});
                    });
    // A long animation is no further from its end than one step.
    learnt.changes.push_back(1);
    for (const Governed& governed : learnt.governed) learnt.changes.push_back(governed.first);
    std::ranges::sort(learnt.changes);
    learnt.changes.erase(std::unique(learnt.changes.begin(), learnt.changes.end()), learnt.changes.end());

    learnt.shown = picturesFrom(symbol, learnt, 1);
    std::unordered_map<const Symbol*, int> inner;
    const auto addInner = [&](const Symbol* timeline, int steps) {
        const auto [found, added] = inner.emplace(timeline, steps);
        if (!added) found->second = std::min(found->second, steps);
    };
    for (const Governed& governed : learnt.governed) {
        const Symbol* nested = governed.placement->symbol;
        if (nested == nullptr) continue;
        const int steps = stepsTo(learnt.changes, 1, governed.first, governed.last);
        addInner(nested, steps);
        for (const auto& [deeper, further] : learn(*nested).inner) addInner(deeper, steps + further);
    }
    learnt.inner.assign(inner.begin(), inner.end());
    for (const Shown& shown : learnt.shown)
        learnt.largestArea =
            std::max(learnt.largestArea, shown.picture->area.width * shown.picture->area.height);
    return learnt_.emplace(&symbol, std::move(learnt)).first->second;
}

std::vector<Lookahead::Shown> Lookahead::picturesFrom(const Symbol& symbol, const Learnt& learnt, int frame) {
    std::unordered_map<const Picture*, int> away;
    const auto add = [&](const Picture* picture, int steps) {
        const auto [found, added] = away.emplace(picture, steps);
        if (!added) found->second = std::min(found->second, steps);
    };
    const bool states = isSetOfStates(learnt);
    for (const Governed& governed : learnt.governed) {
        const int steps = states ? 0 : stepsTo(learnt.changes, frame, governed.first, governed.last);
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
    // A field shows the keyboard as soon as it has the keyboard, which it often has on appearing.
    if (takesTyping(symbol) && typingBoard_ != nullptr) {
        for (const Shown& shown : learn(*typingBoard_).shown) add(shown.picture, shown.away);
    }
    std::vector<Shown> shown;
    shown.reserve(away.size());
    for (const auto& [picture, steps] : away) shown.push_back({picture, steps});
    std::ranges::sort(shown, {}, [](const Shown& each) { return std::pair(each.away, each.picture->file); });
    return shown;
}

const std::vector<Lookahead::Shown>& Lookahead::shownFrom(const Symbol& symbol, int frame) {
    const Learnt& learnt = learn(symbol);
    if (frame <= 1) return learnt.shown;
    const auto [found, added] = shownFrom_.try_emplace({&symbol, frame});
    if (added) found->second = picturesFrom(symbol, learnt, frame);
    return found->second;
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
    bool outermost = true;
    for (const Clip* outer = clip.parent(); outer != nullptr; outer = outer->parent())
        outermost = outermost && !showingRooms_.contains(outer);
    if (showsARoom(shownArea)) {
        if (outermost) bearings.run = runAround(clip, learnt);
        showingRooms_.insert(&clip);
    }
    bearings.stepsAcrossRun = stepsWithin(learnt.changes, bearings.run);
    // A timeline that shows a level through a clip of its own is the shell around it: its other frames are
    // the pages of the menu. Within a level, one that shows a whole-stage animation, as the examine panel
    // may, is none.
    bearings.hosts = outermost && bearings.run.first == 0 && !bearings.playing &&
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
    // sight places but does not draw is a close-up growing in from nothing, drawn on the next frame.
    for (const Clip* outer = &clip; outer != nullptr; outer = outer->parent()) {
        bearings.inSight = bearings.inSight && outer->visible();
    }
    // But what a clip drew before it was hidden comes back as it was, as a room's mist does when the close-up
    // that hid it closes.
    if (!bearings.inSight && !bearings.page) {
        if (const auto found = lastShown_.find(&clip.placement()); found != lastShown_.end())
            bearings.drewBeforeHiding = &found->second;
    }
    return bearings;
}

int Lookahead::distanceTo(const Bearings& bearings, const Learnt& learnt, const Governed& governed) {
    const int current = bearings.current;
    if (current >= governed.first && current <= governed.last) {
        if (const auto* drew = bearings.drewBeforeHiding;
            drew != nullptr && std::ranges::find(*drew, governed.placement->picture) != drew->end())
            return distanceOfHiddenSeen;
        return (bearings.inSight ? distanceOfUndrawn : distanceOfHidden) +
               (bearings.page ? distanceOfPages : 0);
    }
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

void Lookahead::addTimeline(const Clip& clip, const PictureSet& drawn, Candidates& candidates) {
    int depth = 0;
    for (const Clip* outer = clip.parent(); outer != nullptr; outer = outer->parent()) ++depth;
    const double shownArea = shownAreaOf(clip, drawn);
    const Learnt& learnt = learn(clip.symbol());
    const Bearings bearings = bearingsOf(clip, learnt, shownArea);
    for (const Governed& governed : learnt.governed) {
        const bool placed = bearings.current >= governed.first && bearings.current <= governed.last;
        // A clip that is placed has its own turn, but a field has no timeline of its own.
        if (placed && governed.placement->picture == nullptr && !takesTyping(*governed.placement->symbol))
            continue;
        const Picture* picture = governed.placement->picture;
        const int distance = distanceTo(bearings, learnt, governed);
        const auto add = [&](const Picture* shown, int away) {
            candidates.add(shown, distance + away, shownArea, depth);
        };
        if (picture != nullptr) {
            add(picture, 0);
        } else {
            forEachShown(*governed.placement, clip, add);
        }
    }
}

template <class Visit>
void Lookahead::forEachShown(const Placement& placement, const Clip& where, const Visit& visit) {
    // A close-up comes on the frame where its steps left it, which may lie far along its timeline, and so do
    // those within it: the mirror of a close-up in another room shows how far that is.
    const int arrival = arrivalFrame(where, *placement.symbol);
    // What the code cannot tell comes back as it was, unless the game has moved on meanwhile: its other
    // frames lie a step further than they would. A lamp or a tile, whose every state is as likely, is no
    // nearer as it was than otherwise.
    int further = 0;
    if (const auto found = lastShown_.find(&placement); found != lastShown_.end()) {
        for (const Picture* picture : found->second) visit(picture, 0);
        const Learnt& learnt = learn(*placement.symbol);
        further = arrival == 0 && !isLamp(learnt) && !isSetOfStates(learnt) ? 1 : 0;
    }
    for (const Shown& shown : shownFrom(*placement.symbol, arrival))
        visit(shown.picture, shown.away + further);
    for (const auto& [timeline, steps] : learn(*placement.symbol).inner) {
        const int innerArrival = arrivalFrame(where, *timeline);
        if (innerArrival <= 1) continue;
        for (const Shown& shown : shownFrom(*timeline, innerArrival))
            visit(shown.picture, steps + shown.away);
    }
}

/// Within a list, a symbol is asked about only within its own level or only outside any.
int Lookahead::arrivalFrame(const Clip& where, const Symbol& symbol) {
    Arrival& arrival = arrivals_[&symbol];
    if (arrival.list != lists_) arrival = {lists_, where.arrivalFrame(symbol)};
    return arrival.frame;
}

/// Notes what each clip drew, with all inside it.
void Lookahead::remember(Clip& root, const PictureSet& drawn) {
    std::vector<Clip*> clips;
    root.forEach([&](Clip& clip) { clips.push_back(&clip); });
    std::pmr::unordered_map<const Clip*, PictureSet> under(drawn.get_allocator());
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
void Lookahead::addLead(const Clip& clip, Candidates& candidates) {
    const Clip::Lead& lead = clip.lead();
    const double fullStage = stageArea.width * stageArea.height;
    const auto add = [&](const Picture* picture, int away) {
        candidates.add(picture, 1 + away, fullStage, 0);
    };
    for (const Governed& governed : learn(*lead.timeline).governed) {
        if (lead.frame < governed.first || lead.frame > governed.last) continue;
        if (governed.placement->picture != nullptr) {
            add(governed.placement->picture, 0);
        } else {
            forEachShown(*governed.placement, clip, add);
        }
    }
}

std::vector<Likely> Lookahead::likelyPictures(Clip& root, const Drawing& drawing) {
    typingBoard_ = root.stage().typingBoard();
    // Twice what the longest lists of the seven levels take; beyond it, the heap lends.
    constexpr std::size_t scratchBytes = megabyte / 2;
    if (scratch_.empty()) scratch_.resize(scratchBytes);
    std::pmr::monotonic_buffer_resource scratch(scratch_.data(), scratch_.size());
    PictureSet drawn(&scratch);
    for (const Stroke& stroke : drawing) drawn.insert(stroke.picture);
    drawing_.clear();
    hosts_.clear();
    ++lists_;
    remember(root, drawn);
    showingRooms_.clear();
    led_.clear();
    root.forEach([&](const Clip& clip) {
        if (clip.lead().timeline != nullptr && clip.inReach()) led_.insert(clip.lead().timeline);
    });
    Candidates candidates(drawn);
    root.forEach([&](const Clip& clip) {
        if (clip.symbol().frames > 0) addTimeline(clip, drawn, candidates);
        if (clip.lead().timeline != nullptr && clip.inReach()) addLead(clip, candidates);
    });
    // The drawing comes first: what a close-up covers is wanted again as soon as that closes.
    std::vector<Likely> pictures;
    PictureSet listed({nullptr}, 0, &scratch);
    for (const Stroke& stroke : drawing) {
        if (listed.insert(stroke.picture).second) pictures.push_back({stroke.picture, 0});
    }
    candidates.appendTo(pictures);
    return pictures;
}

}  // namespace sevenlock
