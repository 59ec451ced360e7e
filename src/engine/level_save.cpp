// The saved game of a level.

#include <algorithm>
#include <iterator>

#include "engine/level.h"
#include "platform/stage.h"

namespace sevenlock {

// Each call takes the member's present value as its start value and keeps hold of the member, so
// this has to run while the members still hold their start values and before the first save, check
// or load. The keys are part of the save format: with one renamed, `faultIn` finds fault with
// every game saved under the old name.
void Level::declareFields() {
    fields_.numbers("array", heldItems, {1, config_.total}, config_.slots);
    fields_.number("score", score, {0, highestScore});
    fields_.number("timeCnt", countdownLeft, {0, countdownSeconds});
    fields_.number("ans", pressedLast, {0, config_.total});
    fields_.flags("gameStatus", levelFinished);
    fields_.unused({"clueArr"}, List{std::string()});
    fields_.unused({"backArray", "puzzlearry", "arr"}, List{});
    fields_.unused({"ksk", "objectTaken", "timerunss", "gesec", "sub", "mm"}, 0);
    fields_.unused({"min", "sec", "pFrame"}, Value{});
    // Whatever these keys hold is accepted and then ignored on loading, yet they must be present:
    // `absent` counts them like the other keys.
    fields_.transient(
        {"anothermov", "bgSndObj", "subSoundObj", "sizingMc", "dummymovieclip", "gid", "cleartimer"});
}

SlotData Level::snapshot() const {
    SlotData data;
    fields_.save(data);
    // Both sets of fields go into one map, so a name must not be declared in both: the record's
    // value would replace the level's.
    record_.fields.save(data);
    return data;
}

std::vector<std::string> Level::misfits(const SlotData& data) const {
    std::vector<std::string> keys = fields_.rejected(data);
    std::ranges::copy(record_.fields.rejected(data), std::back_inserter(keys));
    return keys;
}

std::vector<std::string> Level::contradictions() const {
    std::vector<std::string> found;
    const auto countOf = [this](const std::vector<Flag>& flags) {
        return std::ranges::count_if(flags, [this](Flag flag) { return isSet(flag); });
    };
    for (const StackedItem& stack : config_.stacks) {
        const int held = stack.count.in(record_);
        // With three pieces found and one use made, two are left: holding three is a
        // contradiction, holding two or fewer is not.
        const auto left = countOf(stack.pieces) - countOf(stack.uses);
        const std::string item = "item " + std::to_string(stack.item);
        if (held > left) {
            found.push_back(std::to_string(held) + " of " + item + " held, though " + std::to_string(left) +
                            " were found and not used");
        }
        if ((held > 0) != (std::ranges::count(heldItems, stack.item) > 0)) {
            found.push_back(item + (held > 0 ? " missing from" : " shown in") + " the strip with " +
                            std::to_string(held) + " held");
        }
    }
    for (int item = 1; item <= config_.total; ++item) {
        if (stackOf(item) != nullptr) continue;
        const bool shown = std::ranges::count(heldItems, item) > 0;
        // A shown item passes if it may be kept, and one not shown passes unless it is taken and
        // kept. An item for which only `mayBeKept` is true therefore passes either way.
        if (shown ? mayBeKept(item) : !takenAndKept(item)) continue;
        found.push_back("item " + std::to_string(item) +
                        (shown ? " in the strip, though it was never taken"
                               : " missing from the strip, though it was taken and not used"));
    }
    return found;
}

// The order of the checks matters. Types and ranges come first, since later steps unpack values
// without looking, and missing keys must be ruled out before `at` reads `lastFrame`, as it would
// throw. Only the first fault found is given.
std::optional<std::string> Level::faultIn(const SlotData& data) {
    if (const auto keys = misfits(data); !keys.empty()) return keys.front() + " beyond what its field allows";
    for (const auto& [key, value] : data) {
        if (!fields_.declares(key) && !record_.fields.declares(key)) return "the unknown key " + key;
    }
    std::vector<std::string> absent = fields_.absent(data);
    std::ranges::copy(record_.fields.absent(data), std::back_inserter(absent));
    if (!absent.empty()) return "no key " + absent.front();
    if (!isRoomFrame(static_cast<int>(*data.at("lastFrame").as<double>()))) return "no room to go back to";
    // Tried on the fields themselves, and put back: until Continue, the record keeps what it holds.
    const SlotData kept = snapshot();
    fields_.load(data);
    record_.fields.load(data);
    const std::vector<std::string> found = contradictions();
    // Put back before either return. The snapshot has every declared key, so no field falls back
    // to its start value here.
    fields_.load(kept);
    record_.fields.load(kept);
    if (!found.empty()) return found.front();
    return std::nullopt;
}

namespace {

/// The defect's text for a saved game that holds what it should not.
std::string holdsWhatItShouldNot(const std::string& slot, const std::string& held, std::string_view why) {
    std::string text = "the saved game \"";
    text += slot;
    text += "\" holds ";
    text += held;
    text += ", which ";
    text += why;
    return text;
}

}  // namespace

void Level::saveGame() {
    if (!roomEntered) return;
    // The new game replaces the slot's copy in memory first, so it is what `flush` compares and
    // writes, and it stays there even if storage refuses.
    SlotData& data = record_.saveSlot.data() = snapshot();
    // The next start would set such a game aside. It is written all the same, so that nothing is lost.
    const std::string& slot = record_.saveSlot.name();
    for (const std::string& key : misfits(data)) {
        std::string held = key;
        held += " = ";
        held += describe(data.find(key)->second);
        stage().log().defect(holdsWhatItShouldNot(slot, held, "its field does not allow"));
    }
    for (const std::string& contradiction : contradictions()) {
        stage().log().defect(holdsWhatItShouldNot(slot, contradiction, "play cannot lead to"));
    }
    if (!record_.saveSlot.flush()) context_.host.saveRefused();
}

/// A slot is looked over before Continue is offered, so that nothing later has to doubt it.
bool Level::hasSavedGame() {
    const SlotData& data = record_.saveSlot.data();
    if (data.empty()) {
        if (const std::string why = record_.saveSlot.trouble(); !why.empty())
            context_.host.savedGameUnreadable(why);
        return false;
    }
    const auto fault = faultIn(data);
    if (!fault) return true;
    stage().log().failure("the saved game \"" + record_.saveSlot.name() + "\" makes no sense (" + *fault +
                          ") and is set aside");
    // This empties the slot's copy too, so asking again ends at the empty check above.
    record_.saveSlot.setAside();
    return false;
}

void Level::loadGame() {
    // Nothing is checked here: the setters unpack values as they are, so `hasSavedGame` must have
    // given true for this data. Both sets are loaded before `mendLoadedGame` runs.
    fields_.load(record_.saveSlot.data());
    record_.fields.load(record_.saveSlot.data());
    mendLoadedGame();
}

void Level::goToSavedRoom() {
    gotoAndStop(record_.lastFrame);
}

}  // namespace sevenlock
