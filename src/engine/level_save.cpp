// The saved game of a level.

#include <algorithm>
#include <iterator>

#include "engine/level.h"
#include "platform/stage.h"

namespace sevenlock {

void Level::declareFields() {
    // Years of play stay far below this, and years more cannot overflow it.
    constexpr int highestScore = 1'000'000'000;
    fields_.numbers("array", heldItems, {1, config_.total}, config_.slots);
    fields_.number("score", score, {0, highestScore});
    fields_.number("timeCnt", countdownLeft, {0, countdownSeconds});
    fields_.number("ans", pressedLast, {0, config_.total});
    fields_.flags("gameStatus", levelFinished);
    fields_.unused({"clueArr"}, List{std::string()});
    fields_.unused({"backArray", "puzzlearry", "arr"}, List{});
    fields_.unused({"ksk", "objectTaken", "timerunss", "gesec", "sub", "mm"}, 0);
    fields_.unused({"min", "sec", "pFrame"}, Value{});
    fields_.transient(
        {"anothermov", "bgSndObj", "subSoundObj", "sizingMc", "dummymovieclip", "gid", "cleartimer"});
}

SlotData Level::snapshot() const {
    SlotData data;
    fields_.save(data);
    record_.fields.save(data);
    return data;
}

std::vector<std::string> Level::misfits(const SlotData& data) const {
    std::vector<std::string> keys = fields_.rejected(data);
    std::ranges::copy(record_.fields.rejected(data), std::back_inserter(keys));
    return keys;
}

void Level::saveGame() {
    if (!roomEntered) return;
    SlotData& data = record_.saveSlot.data() = snapshot();
    // The next start would set such a game aside. It is written all the same, so that nothing is lost.
    for (const std::string& key : misfits(data)) {
        stage().log().defect("the saved game \"" + record_.saveSlot.name() + "\" holds " + key + " = " +
                             describe(data.find(key)->second) + ", which its field does not allow");
    }
    record_.saveSlot.flush();
}

/// A slot is looked over before Continue is offered, so that nothing later has to doubt it.
bool Level::hasSavedGame() {
    const SlotData& data = record_.saveSlot.data();
    if (data.empty()) return false;
    const auto resumeFrame = data.find("lastFrame");
    if (misfits(data).empty() && resumeFrame != data.end() &&
        isRoomFrame(static_cast<int>(*resumeFrame->second.as<double>()))) {
        return true;
    }
    stage().log().failure("the saved game \"" + record_.saveSlot.name() +
                          "\" makes no sense and is set aside");
    record_.saveSlot.setAside();
    return false;
}

void Level::loadGame() {
    fields_.load(record_.saveSlot.data());
    record_.fields.load(record_.saveSlot.data());
    mendLoadedGame();
}

void Level::goToSavedRoom() {
    gotoAndStop(record_.lastFrame);
}

}  // namespace sevenlock
