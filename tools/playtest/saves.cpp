/*
 * Plays a level to its end while an observer gathers saved games from two sources: the slot
 * whenever the stored files change, and the running level's snapshot whenever that changes. Each
 * is paired with the trace so far and the commands that would leave it behind.
 */
#include "playtest/saves.h"

#include <set>

#include "playtest/player.h"

namespace sevenlock {
namespace {

SlotData withoutClocks(SlotData game) {
    game.erase("score");
    game.erase("timeCnt");
    return game;
}

}  // namespace

std::vector<SavePoint> savePointsOf(int level) {
    Player player;
    player.start(level);
    const std::string slot = player.slotOf(level);

    std::vector<SavePoint> points;
    std::set<std::string> seen;
    const auto collect = [&](const SlotData& game, const char* ending) {
        // Games that differ in their clocks alone count as one, and the first seen is kept.
        if (game.empty() || !seen.insert(encodeSlot(withoutClocks(game))).second) return;
        points.push_back({player.memory(), player.trace() + ending});
        points.back().memory.write(slot, game);
    };

    SlotData lastSnapshot;
    MemoryStorage::Files lastFiles;
    player.observer = [&] {
        if (player.memory().files != lastFiles) {
            lastFiles = player.memory().files;
            collect(player.memory().read(slot), "kill\n");
        }
        // The finale may have erased the slot by now; until the final page, a save writes it again.
        const Level* running = player.runningLevel();
        if (running == nullptr || !running->roomEntered) return;
        if (SlotData snapshot = running->snapshot(); snapshot != lastSnapshot) {
            lastSnapshot = std::move(snapshot);
            collect(lastSnapshot, "background\nkill\n");
        }
    };
    // The observer was not yet set during `start`, so the opening state is collected by hand.
    player.observer();
    player.finish();
    return points;
}

}  // namespace sevenlock
