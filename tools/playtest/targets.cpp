#include "playtest/targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "playtest/guide.h"
#include "playtest/words.h"

namespace sevenlock {
namespace {

/// The stage is looked at in square cells this wide: fine enough for a fingertip, and quick enough to look
/// after every step of every walkthrough. Sizes come out within a cell.
constexpr int cell = 4;
constexpr int columns = 800 / cell;
constexpr int rows = 480 / cell;

constexpr std::string_view rules[] = {"small", "under", "controls"};
constexpr std::string_view controlNames[] = {"the home, sound and walkthrough buttons", "the strip",
                                             "the banner"};

bool takesTaps(const Clip& clip) {
    return clip.listens(Event::press) || clip.listens(Event::click);
}

bool takesInput(const Clip& clip) {
    for (const Clip* outer = &clip; outer != nullptr; outer = outer->parent()) {
        if (!outer->visible() || !outer->inputEnabled()) return false;
    }
    return true;
}

bool liesIn(const Clip* inner, const Clip& outer) {
    for (; inner != nullptr; inner = inner->parent()) {
        if (inner == &outer) return true;
    }
    return false;
}

/// Whatever spreads over all the room, such as a close-up, an ad or a page, is a layer over the screen
/// rather than a thing on it.
bool isLayer(const Clip& clip) {
    constexpr Rect room{80, 60, 640, 388};
    return clip.bounds().intersection(room) == room;
}

/// Whether `cover` stands in a layer over `target`.
bool inLayerOver(const Clip& cover, const Clip& target) {
    for (const Clip* outer = &cover; outer != nullptr && !liesIn(&target, *outer); outer = outer->parent()) {
        if (isLayer(*outer)) return true;
    }
    return false;
}

Point centreOf(int column, int row) {
    return {(column + 0.5) * cell, (row + 0.5) * cell};
}

/// What a press at each cell's centre reaches first, worked out once a cell.
class HitGrid {
public:
    explicit HitGrid(const Stage& stage) : stage_(stage), hits_(static_cast<std::size_t>(columns) * rows) {}

    Clip* at(int column, int row) {
        auto& [known, hit] = hits_[static_cast<std::size_t>(row) * columns + column];
        if (!known) hit = stage_.hitAt(centreOf(column, row));
        known = true;
        return hit;
    }

private:
    const Stage& stage_;
    std::vector<std::pair<bool, Clip*>> hits_;
};

/// The cells from a corner up to the cell past the other, and every how many of them to look at.
struct Cells {
    int left = columns;
    int top = rows;
    int right = 0;
    int bottom = 0;
    int stride = 1;

    static Cells around(const Rect& area, int stride) {
        const Rect box = area.intersection(stageArea);
        if (box.empty()) return {};
        return {static_cast<int>(box.x / cell), static_cast<int>(box.y / cell),
                std::min(columns, static_cast<int>(std::ceil(box.right() / cell))),
                std::min(rows, static_cast<int>(std::ceil(box.bottom() / cell))), stride};
    }
    void add(int column, int row) {
        left = std::min(left, column);
        top = std::min(top, row);
        right = std::max(right, column + 1);
        bottom = std::max(bottom, row + 1);
    }
    bool empty() const { return right <= left || bottom <= top; }
    double width() const { return (right - left) * cell; }
    double height() const { return (bottom - top) * cell; }
    /// Within a cell, since a target's edge may lie anywhere in the cell past it.
    bool holdsFingertip(double within = cell) const {
        return width() >= fingertip - within && height() >= fingertip - within;
    }
};

/// Where a target's press shape lies, and what a press there reaches.
struct Survey {
    Cells shape;
    Cells reached;
    std::map<const Clip*, int> coveredBy;  ///< Cells of the shape that go to other targets.
    int outOfPlay = 0;                     ///< Cells that go to a panel or a layer over it.
};

Survey survey(Stage& stage, Clip& target, HitGrid& grid, const Cells& cells) {
    Survey found;
    for (int row = cells.top; row < cells.bottom; row += cells.stride) {
        for (int column = cells.left; column < cells.right; column += cells.stride) {
            if (!stage.takesPressAt(target, centreOf(column, row))) continue;
            found.shape.add(column, row);
            const Clip* hit = grid.at(column, row);
            if (liesIn(hit, target)) {
                found.reached.add(column, row);
            } else if (const Clip* other = tapTaker(hit)) {
                ++found.coveredBy[other];
            } else {
                ++found.outOfPlay;
            }
        }
    }
    std::erase_if(found.coveredBy, [&](const auto& cover) {
        if (!inLayerOver(*cover.first, target)) return false;
        found.outOfPlay += cover.second;
        return true;
    });
    return found;
}

bool touches(Stage& stage, Clip& target, const Cells& cells) {
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            if (stage.takesPressAt(target, centreOf(column, row))) return true;
        }
    }
    return false;
}

/// Everything that a press depends on: which clips there are, where, on which frame, and who listens.
std::size_t fingerprint(Stage& stage, int level) {
    std::size_t hash = std::hash<int>{}(level);
    const auto mix = [&](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15U + (hash << 6) + (hash >> 2);
    };
    stage.root().forEach([&](const Clip& clip) {
        mix(std::hash<const void*>{}(&clip.symbol()));
        mix(static_cast<std::size_t>(clip.currentFrame()));
        for (const Point point : {clip.toStage(), clip.toStage({1, 0}), clip.toStage({0, 1})}) {
            mix(std::hash<double>{}(point.x));
            mix(std::hash<double>{}(point.y));
        }
        std::size_t flags = clip.visible() ? 1 : 0;
        for (const bool flag : {clip.inputEnabled(), clip.listens(Event::press), clip.listens(Event::click),
                                clip.listens(Event::release), clip.listens(Event::move)}) {
            flags = flags * 2 + (flag ? 1 : 0);
        }
        mix(flags);
    });
    return hash;
}

}  // namespace

const Clip* tapTaker(const Clip* hit) {
    while (hit != nullptr && !takesTaps(*hit)) hit = hit->parent();
    return hit;
}

bool isControl(const Clip& clip, const Clip& level) {
    for (const Clip* outer = &clip; outer != &level; outer = outer->parent()) {
        if (outer->parent() == &level && (outer->name() == "pannals" || outer->name() == "hm_btn" ||
                                          outer->name() == "mute_btn" || outer->name() == "walk_btn")) {
            return true;
        }
    }
    return false;
}

std::vector<Rect> controlAreas(const Stage& stage, const Clip& level) {
    std::vector<Rect> areas(std::size(controlNames));
    stage.root().forEach([&](const Clip& clip) {
        const std::string_view name = clip.name();
        if (clip.parent() == &level) {
            if (name == "hm_btn" || name == "mute_btn" || name == "walk_btn") {
                areas[0] = areas[0].united(clip.bounds());
            } else if (name == "pannals") {
                areas[1] = clip.bounds();
            }
        } else if (clip.symbol().name == "banner" && !liesIn(&clip, level)) {
            areas[2] = areas[2].united(clip.bounds());
        }
    });
    return areas;
}

namespace {

/// A look at every third cell settles the targets whose cells that were looked at already span a fingertip.
/// The rest are looked at cell by cell, those that seem out of play too: a part that a finger can reach may
/// lie between the cells looked at. Nothing if the target covers no cell.
std::optional<Survey> surveyCoarseThenFine(Stage& stage, Clip& target, HitGrid& grid, Rect bounds) {
    constexpr int coarse = 3;
    Cells cells = Cells::around(bounds, coarse);
    if (cells.empty()) return std::nullopt;
    Survey found = survey(stage, target, grid, cells);
    const bool clear = !found.reached.empty() && found.reached.holdsFingertip(0);
    if (!clear) {
        cells.stride = 1;
        found = survey(stage, target, grid, cells);
    }
    return found;
}

/// The names of the host's controls that a press on the target could land on.
std::vector<std::string_view> controlsUnder(Stage& stage, Clip& target, const std::vector<Rect>& controls) {
    std::vector<std::string_view> under;
    for (std::size_t area = 0; area < controls.size(); ++area) {
        if (!controls[area].empty() &&
            touches(stage, target, Cells::around(target.bounds().intersection(controls[area]), 1))) {
            under.emplace_back(controlNames[area]);
        }
    }
    return under;
}

}  // namespace

std::vector<TargetFault> TargetCheck::faults(Stage& stage, const Clip* room, int level) {
    const std::size_t key = fingerprint(stage, room != nullptr ? level : 0);
    if (const auto known = known_.find(key); known != known_.end()) return known->second;

    const std::vector<Rect> controls = room != nullptr ? controlAreas(stage, *room) : std::vector<Rect>{};
    HitGrid grid(stage);
    std::vector<TargetFault> faults;
    stage.root().forEach([&](Clip& target) {
        if (!takesTaps(target) || !takesInput(target)) return;
        const Rect bounds = target.bounds();
        const std::optional<Survey> surveyed = surveyCoarseThenFine(stage, target, grid, bounds);
        if (!surveyed || surveyed->shape.empty()) return;
        const Survey& found = *surveyed;
        const auto fault = [&](std::string_view rule, std::string text) {
            faults.push_back({std::string(rule), target.path(), std::move(text)});
        };
        if (found.reached.empty()) {
            // Under a panel that takes nothing it is only out of play; under other targets it is a trap.
            if (found.outOfPlay > 0) return;
            const auto top =
                std::ranges::max_element(found.coveredBy, {}, [](const auto& each) { return each.second; });
            fault(rules[1], "lies wholly under " + top->first->path());
            return;
        }
        if (!found.reached.holdsFingertip()) {
            fault(rules[0], fmt::format("takes presses over only {} × {}", found.reached.width(),
                                        found.reached.height()));
        }
        if (room == nullptr || !liesIn(&target, *room) || isControl(target, *room)) return;
        for (const std::string_view control : controlsUnder(stage, target, controls)) {
            fault(rules[2], "lies on " + std::string(control));
        }
    });
    known_.emplace(key, faults);
    return faults;
}

std::vector<AllowedFault> readAllowedFaults(const std::string& file, std::string_view text) {
    std::vector<AllowedFault> allowed;
    for (const Line& line : linesOf(text)) {
        std::string_view rest = line.text;
        const auto level = asNumber<int>(takeWord(rest));
        const std::string_view path = takeWord(rest);
        const std::string_view rule = takeWord(rest);
        if (!level || std::ranges::find(rules, rule) == std::end(rules) || rest.empty()) {
            throw PlayError(
                fmt::format("{}:{}: not LEVEL PATH small|under|controls REASON", file, line.number));
        }
        allowed.push_back({*level, std::string(path), std::string(rule), std::string(rest)});
    }
    return allowed;
}

bool excuses(const AllowedFault& allowed, int level, const TargetFault& fault) {
    return allowed.level == level && allowed.rule == fault.rule && endsWithNames(fault.path, allowed.path);
}

void Player::checkTargets() {
    static const std::vector<AllowedFault> allowed = [] {
        const std::string file = walkthroughsFolder() + "/targets.allowed";
        return readAllowedFaults(file, readFile(file));
    }();
    // The controls stand over the rooms only, not over the level's pages.
    const Level* running = runningLevel();
    const bool inRoom =
        running != nullptr && !onFinalPage() && running->currentFrame() >= running->resolve(page::firstRoom);
    std::string report;
    for (const TargetFault& fault : targets_.faults(stage(), inRoom ? running : nullptr, levelNumber_)) {
        if (std::ranges::any_of(allowed,
                                [&](const auto& each) { return excuses(each, levelNumber_, fault); }))
            continue;
        report += fmt::format("{}{} {}", report.empty() ? "" : "; ", fault.path, fault.text);
    }
    if (!report.empty()) throw PlayError("a finger would miss: " + report);
}

}  // namespace sevenlock
