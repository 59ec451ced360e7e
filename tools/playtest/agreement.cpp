/*
 * Finds close-ups that changed the game but left the room looking the same under the hotspot that
 * opened them. Player notes a press together with the look of the room, then at settled moments
 * asks view where the game stands and moves AgreementCheck from pressed to open to closed. On
 * closing, the strokes that meet the hotspot are compared in both drawings, and a match is
 * reported unless a line of the allowed list excuses it. The press has to be noted before it acts,
 * or the first look would already hold the change.
 */
#include "playtest/agreement.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "playtest/condition.h"
#include "playtest/guide.h"
#include "playtest/targets.h"

namespace sevenlock {
namespace {

constexpr std::string_view kinds[] = {"stays", "awaits"};

/// Where a stroke may paint. A text's extent is not known here, so it is taken generously: as far as its
/// characters could reach to either side of its origin.
Rect reachOf(const Stroke& stroke) {
    Rect area;
    if (stroke.picture != nullptr) {
        area = stroke.picture->area;
    } else if (stroke.text && stroke.text->field != nullptr) {
        const double size = stroke.text->field->size;
        // The extra character keeps the extent above zero for empty text. With size 20 and "abc",
        // length is 80, so the area runs from -80 to 80 across and from -30 to 10 down.
        const double length = size * static_cast<double>(stroke.text->text.size() + 1);
        area = {-length, -size * 1.5, 2 * length, size * 2};
    }
    Rect reach = stroke.matrix * area;
    if (stroke.glow) {
        // The blur is added after the matrix, so it is not scaled with the stroke.
        const double blur = stroke.glow->blur;
        reach = {reach.x - blur, reach.y - blur, reach.width + 2 * blur, reach.height + 2 * blur};
    }
    return reach;
}

// An empty region means no clipping, not that nothing shows; otherwise one part overlapping the
// area is enough.
bool meets(const Stroke& stroke, const Rect& area) {
    if (stroke.alpha <= 0 || reachOf(stroke).intersection(area).empty()) return false;
    return stroke.region.empty() || std::ranges::any_of(stroke.region, [&](const Rect& part) {
               return !part.intersection(area).empty();
           });
}

// The pointers lead into drawing, which must outlive the result.
std::vector<const Stroke*> strokesMeeting(const Drawing& drawing, const Rect& area) {
    std::vector<const Stroke*> met;
    for (const Stroke& stroke : drawing) {
        if (meets(stroke, area)) met.push_back(&stroke);
    }
    return met;
}

/// The host's score and countdown, which run with the clock whatever the player does.
constexpr std::string_view clockFields[] = {"score", "timeCnt"};

/// The game as the player has changed it.
SlotData playersPart(SlotData game) {
    for (const std::string_view field : clockFields) {
        if (const auto found = game.find(field); found != game.end()) game.erase(found);
    }
    return game;
}

/// The fields that differ, by name.
std::string changedFields(const SlotData& before, const SlotData& after) {
    std::string names;
    const auto add = [&](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
    // Finds new and changed fields; the second loop adds those that are gone. From {a: 1, b: 2} to
    // {a: 1, c: 3}, the names are "c, b".
    for (const auto& [name, value] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != value) add(name);
    }
    for (const auto& [name, value] : before) {
        if (!after.contains(name)) add(name);
    }
    return names;
}

}  // namespace

// Strokes are compared whole and by value, so one that only touches the area counts as changed
// even if the difference lies outside it.
bool looksTheSameWithin(const Drawing& before, const Drawing& after, const Rect& area) {
    return std::ranges::equal(strokesMeeting(before, area), strokesMeeting(after, area),
                              [](const Stroke* one, const Stroke* other) { return *one == *other; });
}

void AgreementCheck::pressed(Hotspot hotspot, RoomLook before) {
    pressed_ = Opening{std::move(hotspot), std::move(before)};
}

// Moving the press on, not copying it, lets later settled moments in the same close-up leave open_
// alone.
void AgreementCheck::settledOpen() {
    if (pressed_) open_ = std::exchange(pressed_, std::nullopt);
}

// Clears both openings before any test, so that one close-up is judged at most once.
std::optional<Disagreement> AgreementCheck::closed(const RoomLook& after) {
    pressed_.reset();
    const std::optional<Opening> opening = std::exchange(open_, std::nullopt);
    // A close-up that leads on to another room is not looked at, nor one that changed nothing.
    if (!opening || opening->before.label != after.label || opening->before.game == after.game) return {};
    const Hotspot& hotspot = opening->hotspot;
    if (!looksTheSameWithin(opening->before.drawing, after.drawing, hotspot.area)) return {};
    const Rect& area = hotspot.area;
    return Disagreement{
        after.label, hotspot.path,
        fmt::format("closed on a game changed in {}, and the room inside ({}, {})–({}, {}) looks as before",
                    changedFields(opening->before.game, after.game), std::round(area.x), std::round(area.y),
                    std::round(area.right()), std::round(area.bottom()))};
}

void AgreementCheck::forget() {
    pressed_.reset();
    open_.reset();
}

std::vector<AllowedAgreement> readAllowedAgreements(const std::string& file, std::string_view text) {
    std::vector<AllowedAgreement> allowed;
    for (const Line& line : linesOf(text)) {
        std::string_view rest = line.text;
        // takeWord shortens rest, so these four calls must stay in the order of the line's words;
        // what remains is the reason, which may not be empty.
        const auto level = asNumber<int>(takeWord(rest));
        const std::string_view room = takeWord(rest);
        const std::string_view path = takeWord(rest);
        const std::string_view kind = takeWord(rest);
        if (!level || std::ranges::find(kinds, kind) == std::end(kinds) || rest.empty()) {
            throw PlayError(fmt::format("{}:{}: not LEVEL ROOM PATH stays|awaits REASON", file, line.number));
        }
        allowed.push_back(
            {*level, std::string(room), std::string(path), std::string(kind), std::string(rest)});
    }
    return allowed;
}

// The kind plays no part here: both kinds excuse.
bool excuses(const AllowedAgreement& allowed, int level, const Disagreement& found) {
    return allowed.level == level && allowed.room == found.room && endsWithNames(found.path, allowed.path);
}

namespace {

// Read once, at the first call, and not changed after, so that the pointers to its entries in
// metAwaits_ stay valid.
const std::vector<AllowedAgreement>& allowedAgreements() {
    static const std::vector<AllowedAgreement> allowed = [] {
        const std::string file = walkthroughsFolder() + "/agreement.allowed";
        return readAllowedAgreements(file, readFile(file));
    }();
    return allowed;
}

}  // namespace

Player::View Player::view() const {
    const Level* running = runningLevel();
    if (running == nullptr || onFinalPage() || running->currentFrame() < running->resolve(page::firstRoom))
        return View::elsewhere;
    const Walkthrough& walkthrough = walkthroughOf(levelNumber_);
    const bool open = std::ranges::any_of(
        walkthrough.waysBack, [&](const auto& rule) { return conditionHolds(*this, rule.condition); });
    // A way back that is open outranks the label, which may still be the room's own.
    if (open) return View::open;
    const std::string_view label = running->currentLabel();
    const bool inRoom = std::ranges::any_of(
        walkthrough.ways, [&](const auto& way) { return way.from == label || way.to == label; });
    // A label that no way mentions counts as an open view, not as a room.
    return inRoom ? View::room : View::open;
}

RoomLook Player::roomLook() const {
    return {std::string(level().currentLabel()), playersPart(level().snapshot()), stage().draw()};
}

void Player::notePressForAgreement(Point point) {
    // Presses inside a close-up end here without forget, or they would wipe the opening that is
    // still to be judged.
    if (pointerDown_ || !stageArea.contains(point) || view() != View::room) return;
    const Clip* hotspot = tapTaker(stage().hitAt(point));
    if (hotspot == nullptr || !hotspot->enclosing<Level>() || isControl(*hotspot, level())) {
        agreement_.forget();
        return;
    }
    agreement_.pressed({hotspot->path(), hotspot->bounds()}, roomLook());
}

void Player::checkAgreement() {
    switch (view()) {
        case View::elsewhere: agreement_.forget(); return;
        case View::open: agreement_.settledOpen(); return;
        case View::room:
            // A press that opened nothing is not followed.
            if (!agreement_.closing()) {
                agreement_.forget();
                return;
            }
            break;
    }
    const std::optional<Disagreement> found = agreement_.closed(roomLook());
    if (!found) return;
    const auto& allowed = allowedAgreements();
    // The first matching line decides, so when two match, their order in the file matters.
    const auto excuse =
        std::ranges::find_if(allowed, [&](const auto& each) { return excuses(each, levelNumber_, *found); });
    if (excuse == allowed.end()) {
        disagreements_.push_back(
            fmt::format("level {}, {}: {} {}", levelNumber_, found->room, found->path, found->text));
    } else if (excuse->awaitsMend()) {
        metAwaits_.insert(&*excuse);
    }
}

// Lists the awaits lines of a level that no check has met, so it tells something only after the
// level was played.
std::vector<std::string> Player::unmetAwaits(int level) const {
    std::vector<std::string> unmet;
    for (const AllowedAgreement& each : allowedAgreements()) {
        if (each.level == level && each.awaitsMend() && !metAwaits_.contains(&each)) {
            unmet.push_back(
                fmt::format("level {}, {}: {} is not found any more; drop its line from agreement.allowed",
                            level, each.room, each.path));
        }
    }
    return unmet;
}

}  // namespace sevenlock
