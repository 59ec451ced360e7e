/*
 * Plays on from the bytes of a slot file and throws if they are lost. The bytes go into a fresh
 * player's memory before it resumes; if a game opens, a monkey seeded with their hash acts up to
 * 25 times, so a finding can be repeated from its bytes alone.
 */
#include "fuzz/saved_game.h"

#include "playtest/monkey.h"
#include "playtest/saves.h"

namespace sevenlock {
namespace {

constexpr int eventsPerGame = 25;

/// FNV-1a: a finding must replay with any standard library.
std::uint32_t hashOf(std::string_view bytes) {
    std::uint32_t hash = 2166136261U;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 16777619U;
    return hash;
}

}  // namespace

void playSavedGame(int level, std::string_view bytes) {
    Player player;
    const std::string slot = player.slotOf(level);
    player.memory().files[slot] = bytes;
    try {
        player.resume(level);
    } catch (const NoSavedGame&) {
        // With no game offered, bytes that decode to an empty game may go, but others must have
        // been set aside unchanged.
        const auto data = decodeSlot(bytes);
        const bool heldNothing = data && data->empty();
        if (!heldNothing && player.memory().filesSetAside[slot] != bytes) {
            throw PlayError("the slot is neither offered nor set aside");
        }
        return;
    }
    Monkey monkey(player, level, hashOf(bytes));
    for (int event = 0; event < eventsPerGame && !player.onFinalPage(); ++event) monkey.act();
    player.returnToPlay();
}

std::vector<std::string> realSavedGames(int level) {
    const std::string slot = Player().slotOf(level);
    std::vector<std::string> games;
    for (const SavePoint& point : savePointsOf(level)) games.push_back(point.memory.files.at(slot));
    return games;
}

}  // namespace sevenlock
