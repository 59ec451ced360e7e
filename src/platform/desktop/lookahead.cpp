#include "platform/desktop/lookahead.h"

#include <algorithm>
#include <cstdlib>

#include "platform/stage.h"

namespace sevenlock {
namespace {

/// Of what a clip in sight places but does not draw, as one that grows in from nothing: drawn on the next
/// frame.
constexpr int distanceOfUndrawn = 0;
/// Of what a hidden clip places, if no way leads to it: code shows it again as it is, as a tap does.
constexpr int distanceOfHidden = 1;
/// How many taps the ways are followed: what lies further never fits the budgets.
constexpr int farthestTaps = 2;

/// How many changes lie between two frames, round the end too: a clip that code sets by the state of the game
/// shows its first frame or, once done, its last.
int stepsBetween(const std::vector<int>& changes, int from, int to) {
    const auto stepOf = [&](int frame) { return std::ranges::upper_bound(changes, frame) - changes.begin(); };
    const auto steps = std::abs(stepOf(to) - stepOf(from));
    return static_cast<int>(std::min(steps, std::ssize(changes) - steps));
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

/// A field that the player types into, which brings what the stage raises for typing, if anything.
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

/// Each picture once, with the fewest steps to it, in the order of the steps.
void keepNearest(std::vector<std::pair<const Picture*, int>>& shown) {
    std::ranges::sort(shown, [](const auto& one, const auto& other) {
        return std::pair(one.first->id, one.second) < std::pair(other.first->id, other.second);
    });
    shown.erase(
        std::unique(shown.begin(), shown.end(),
                    [](const auto& one, const auto& other) { return one.first->id == other.first->id; }),
        shown.end());
    std::ranges::stable_sort(shown, {}, [](const auto& each) { return each.second; });
}

/// The clip that code added around a clip that the art placed, whose timelines made it.
Clip* makerOf(const Clip& clip) {
    for (Clip* outer = clip.parent(); outer != nullptr; outer = outer->parent()) {
        if (outer->addedByCode()) return outer;
    }
    return nullptr;
}

}  // namespace

Lookahead::Learnt& Lookahead::learn(const Symbol& symbol) {
    if (const auto found = learnt_.find(&symbol); found != learnt_.end()) return found->second;
    Learnt learnt{.frames = std::max(1, symbol.frames)};
    forEachGoverned(symbol, 1, learnt.frames, [&](const Placement& placement, int first, int last) {
        learnt.governed.push_back({&placement, first, last});
    });
    // A long animation is no further from its end than one step.
    learnt.changes.push_back(1);
    for (const Governed& governed : learnt.governed) learnt.changes.push_back(governed.first);
    std::ranges::sort(learnt.changes);
    learnt.changes.erase(std::unique(learnt.changes.begin(), learnt.changes.end()), learnt.changes.end());
    learnt.setOfStates = isSetOfStates(learnt);

    std::vector<std::pair<const Symbol*, int>> inner;
    for (const Governed& governed : learnt.governed) {
        const Symbol* nested = governed.placement->symbol;
        if (nested == nullptr) continue;
        const int steps = stepsTo(learnt.changes, 1, governed.first, governed.last);
        inner.emplace_back(nested, steps);
        for (const auto& [deeper, further] : learn(*nested).inner)
            inner.emplace_back(deeper, steps + further);
    }
    std::ranges::sort(inner);
    inner.erase(std::unique(inner.begin(), inner.end(),
                            [](const auto& one, const auto& other) { return one.first == other.first; }),
                inner.end());
    learnt.inner = std::move(inner);
    Learnt& added = learnt_.emplace(&symbol, std::move(learnt)).first->second;
    // What it shows from its first frame comes first in `shownFrom`.
    shownFrom(symbol, 1);
    return added;
}

const std::vector<Lookahead::Shown>& Lookahead::shownFrom(const Symbol& symbol, int frame) {
    frame = std::max(frame, 1);
    Learnt& learnt = learn(symbol);
    for (const auto& [from, shown] : learnt.shownFrom) {
        if (from == frame) return shown;
    }
    std::vector<std::pair<const Picture*, int>> found;
    for (const Governed& governed : learnt.governed) {
        const int steps =
            learnt.setOfStates ? 0 : stepsTo(learnt.changes, frame, governed.first, governed.last);
        if (const Picture* picture = governed.placement->picture) {
            found.emplace_back(picture, steps);
        } else {
            for (const Shown& shown : shownFrom(*governed.placement->symbol, 1))
                found.emplace_back(shown.picture, steps + shown.away);
        }
    }
    // A field may have the keyboard as soon as it appears.
    if (takesTyping(symbol) && typingBoard_ != nullptr) {
        for (const Shown& shown : shownFrom(*typingBoard_, 1)) found.emplace_back(shown.picture, shown.away);
    }
    keepNearest(found);
    std::vector<Shown> shown;
    shown.reserve(found.size());
    for (const auto& [picture, steps] : found) shown.push_back({picture, steps});
    return learnt.shownFrom.emplace_back(frame, std::move(shown)).second;
}

/// A clip whose frames differ only by small still pictures, which the code picks by the state of the game, so
/// that any of them may show when it comes.
bool Lookahead::isSetOfStates(const Learnt& learnt) {
    return learnt.changes.size() > 1 && std::ranges::all_of(learnt.governed, [&](const Governed& governed) {
               const Picture* picture = governed.placement->picture;
               return (governed.first == 1 && governed.last == learnt.frames) ||
                      (picture != nullptr && isSmall(*picture) && governed.placement->tracks.empty());
           });
}

int Lookahead::arrivalFrame(const Clip& where, const Symbol& symbol) {
    Learnt& learnt = learn(symbol);
    if (learnt.arrivalList != lists_) {
        learnt.arrivalList = lists_;
        learnt.arrival = where.arrivalFrame(symbol);
    }
    return learnt.arrival;
}

Lookahead::Slot& Lookahead::slotOf(const Picture& picture) {
    const auto id = static_cast<std::size_t>(picture.id);
    if (id >= slots_.size()) slots_.resize(id + 1);
    return slots_[id];
}

/// Of as many steps, those of the timeline that shows the most go first, and a view that the ways lead to
/// counts as the whole stage: what covers much of the screen is wanted whole, where a crowd of small clips
/// that each may change are wanted one at a time. Of two as near, the one named first goes first.
void Lookahead::add(const Picture* picture, int steps, double shownArea) {
    if (picture == nullptr) return;
    Slot& slot = slotOf(*picture);
    // The stage's area in whole units takes 19 bits, and no list names a picture a million times.
    const double stage = stageArea.width * stageArea.height;
    const auto hidden = static_cast<std::uint64_t>(stage - std::clamp(shownArea, 0.0, stage));
    const Candidate candidate{static_cast<std::uint64_t>(steps) << 44 | hidden << 20 | (named_++ & 0xFFFFF),
                              picture};
    if (slot.list != lists_) {
        slot = {lists_, candidates_.size(), false};
        candidates_.push_back(candidate);
    } else if (!slot.drawn && candidate.rank < candidates_[slot.candidate].rank) {
        candidates_[slot.candidate] = candidate;
    }
}

/// Lists the clips, parents first, with what each drew itself and the largest of it, and their ways.
void Lookahead::visit(Clip& root) {
    clips_.clear();
    drawn_.clear();
    ways_.clear();
    pressed_.clear();
    std::vector<std::size_t> around;
    root.forEach([&](Clip& clip) {
        while (!around.empty() && clips_[around.back()].clip != clip.parent()) around.pop_back();
        const std::size_t self = clips_.size();
        Visited& visited = clips_.emplace_back(Visited{.clip = &clip,
                                                       .learnt = nullptr,
                                                       .parent = around.empty() ? self : around.back(),
                                                       .drewFrom = drawn_.size()});
        around.push_back(self);
        if (visited.parent != self) visited.depth = clips_[visited.parent].depth + 1;
        for (const Clip::Way& way : clip.ways()) {
            Learnt& to = marked(learn(*way.to.timeline));
            to.ledTo = true;
            if (way.from != 0) {
                marked(learn(clip.symbol())).waysOut.push_back(ways_.size());
                ways_.push_back({way, &clip});
                visited.waysFrom = true;
            } else if (clip.inReach()) {
                pressed_.push_back({&to, way.to.frame, 1, &clip});
            }
        }
        if (clip.symbol().frames == 0) return;
        clips_[self].learnt = &learn(clip.symbol());
        noteDrawn(clips_[self]);
    });
}

void Lookahead::noteDrawn(Visited& visited) {
    double largest = 0;
    const auto consider = [&](const Picture& picture) {
        if (drawnNow(picture)) largest = std::max(largest, picture.area.width * picture.area.height);
    };
    for (const Governed& governed : visited.learnt->governed) {
        if (!governed.standsOn(visited.clip->currentFrame())) continue;
        if (const Picture* picture = governed.placement->picture) {
            consider(*picture);
            if (drawnNow(*picture)) drawn_.push_back(picture);
            continue;
        }
        for (const Shown& shown : learn(*governed.placement->symbol).shownFrom.front().second) {
            if (shown.away == 0) consider(*shown.picture);
        }
    }
    visited.shownArea = largest;
}

/// Notes what each clip that the art placed drew, with all inside it.
void Lookahead::remember() {
    // What a clip and all inside it drew lies from its own up to that of the next clip that is no deeper.
    std::vector<std::size_t> ends(clips_.size());
    for (std::size_t i = clips_.size(); i-- > 0;) {
        std::size_t next = i + 1;
        while (next < clips_.size() && clips_[next].depth > clips_[i].depth) next = ends[next];
        ends[i] = next;
        const std::size_t from = clips_[i].drewFrom;
        const std::size_t to = next < clips_.size() ? clips_[next].drewFrom : drawn_.size();
        const Clip& clip = *clips_[i].clip;
        // A clip that code added leaves with its placement.
        if (from == to || clip.addedByCode()) continue;
        Clip* maker = makerOf(clip);
        if (maker == nullptr) continue;
        Seen& seen = seen_[&clip.placement()];
        seen.maker = *maker;
        seen.pictures.assign(drawn_.begin() + static_cast<std::ptrdiff_t>(from),
                             drawn_.begin() + static_cast<std::ptrdiff_t>(to));
    }
}

/// What the clips of a level that has gone drew is of no use.
void Lookahead::forget() {
    std::erase_if(seen_, [](const auto& entry) { return !entry.second.maker; });
}

template <class Visit>
void Lookahead::forEachShown(const Placement& placement, const Clip& where, const Visit& visit) {
    // A clip comes on the frame that its class tells from the game, which may lie far along its timeline,
    // and so do those within it.
    const int arrival = arrivalFrame(where, *placement.symbol);
    // What the code cannot tell comes back as it was, unless the game has moved on meanwhile: its other
    // frames lie a step further than they would. A set of states, each as likely, is no nearer as it was
    // than otherwise.
    int further = 0;
    if (const auto found = seen_.find(&placement); found != seen_.end()) {
        for (const Picture* picture : found->second.pictures) visit(picture, 0);
        const Learnt& learnt = learn(*placement.symbol);
        further = arrival == 0 && !learnt.setOfStates ? 1 : 0;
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

int Lookahead::distanceTo(const Visited& visited, const Governed& governed) {
    const Learnt& learnt = *visited.learnt;
    const int current = visited.clip->currentFrame();
    if (!visited.inSight) return governed.standsOn(current) ? distanceOfHidden : -1;
    if (governed.standsOn(current)) return distanceOfUndrawn;
    // What a running timeline comes to next is sure, and soon: it goes before what waits for the player.
    if (visited.clip->playing() && governed.first > current)
        return stepsAhead(learnt.changes, current, governed.first) - 1;
    // A timeline that declares its ways goes only where they lead.
    if (visited.waysFrom) return -1;
    return std::max(1, stepsTo(learnt.changes, current, governed.first, governed.last));
}

void Lookahead::addTimeline(Visited& visited) {
    for (const Governed& governed : visited.learnt->governed) {
        const Placement& placement = *governed.placement;
        // A clip that is placed has its own turn, but a field has no timeline of its own.
        if (governed.standsOn(visited.clip->currentFrame()) && placement.picture == nullptr &&
            !takesTyping(*placement.symbol))
            continue;
        const int distance = distanceTo(visited, governed);
        if (distance < 0) continue;
        if (placement.picture != nullptr) {
            add(placement.picture, distance, visited.shownArea);
        } else {
            forEachShown(placement, *visited.clip, [&](const Picture* picture, int away) {
                add(picture, distance + away, visited.shownArea);
            });
        }
    }
}

/// What a view that lies some taps away shows, as many taps away and ranked with the largest.
void Lookahead::addView(const Reached& reached) {
    const double fullStage = stageArea.width * stageArea.height;
    const auto addShown = [&](const Picture* picture, int away) {
        add(picture, reached.taps + away, fullStage);
    };
    for (const Governed& governed : reached.learnt->governed) {
        if (!governed.standsOn(reached.frame)) continue;
        if (governed.placement->picture != nullptr) {
            addShown(governed.placement->picture, 0);
        } else {
            forEachShown(*governed.placement, *reached.where, addShown);
        }
    }
}

/// Breadth first along the ways, from the views on the stage: each view once, with the fewest taps to it.
void Lookahead::followWays() {
    std::size_t next = 0;
    while (next < reached_.size()) {
        const Reached from = reached_[next++];
        if (from.taps > 0) addView(from);
        if (from.taps >= farthestTaps) continue;
        for (const std::size_t index : from.learnt->waysOut) {
            const auto& [way, where] = ways_[index];
            if (way.from == from.frame) reach(learn(*way.to.timeline), way.to.frame, from.taps + 1, *where);
        }
    }
}

Lookahead::Learnt& Lookahead::marked(Learnt& learnt) const {
    if (learnt.list != lists_) {
        learnt.list = lists_;
        learnt.ledTo = false;
        learnt.waysOut.clear();
        learnt.reached.clear();
    }
    return learnt;
}

void Lookahead::reach(Learnt& learnt, int frame, int taps, const Clip& where) {
    std::vector<int>& reached = marked(learnt).reached;
    if (std::ranges::count(reached, frame) > 0) return;
    reached.push_back(frame);
    reached_.push_back({&learnt, frame, taps, &where});
}

std::vector<Likely> Lookahead::likelyPictures(Clip& root, const Drawing& drawing) {
    typingBoard_ = root.stage().typingBoard();
    ++lists_;
    named_ = 0;
    candidates_.clear();
    std::vector<Likely> pictures;
    // The drawing comes first, what is covered too: it is wanted again as soon as what covers it goes. Text
    // has no picture.
    for (const Stroke& stroke : drawing) {
        if (stroke.picture == nullptr) continue;
        Slot& slot = slotOf(*stroke.picture);
        if (slot.list == lists_) continue;
        slot = {.list = lists_, .drawn = true};
        pictures.push_back({stroke.picture, 0});
    }
    forget();
    visit(root);
    remember();
    reached_.clear();
    for (Visited& visited : clips_) {
        if (visited.parent != static_cast<std::size_t>(&visited - clips_.data()))
            visited.inSight = clips_[visited.parent].inSight;
        visited.inSight = visited.inSight && visited.clip->visible();
        if (visited.learnt == nullptr) continue;
        Learnt& learnt = marked(*visited.learnt);
        if (!visited.inSight && (visited.waysFrom || learnt.ledTo)) continue;
        addTimeline(visited);
        if (visited.inSight) reach(learnt, visited.clip->currentFrame(), 0, *visited.clip);
    }
    for (const Reached& pressed : pressed_)
        reach(*pressed.learnt, pressed.frame, pressed.taps, *pressed.where);
    followWays();
    std::ranges::sort(candidates_, {}, &Candidate::rank);
    for (const Candidate& candidate : candidates_)
        pictures.push_back({candidate.picture, static_cast<int>(candidate.rank >> 44)});
    return pictures;
}

}  // namespace sevenlock
