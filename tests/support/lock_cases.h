#pragma once

#include <gtest/gtest.h>

#include "playtest/guide.h"

namespace sevenlock {

/// One row of a level's table of locks. The commands are in the walkthroughs' language.
struct LockCase {
    std::string solved;              ///< The flag that it sets.
    SlotData save;                   ///< What must have happened, its clue aside, for the lock to be at hand.
    std::vector<std::string> gates;  ///< The flags of its clue, if it has one.
    std::string reach;               ///< From the continued game to the lock.
    std::string wrong;
    std::string right;
};

/// Each lock refuses a wrong answer, refuses the right one while any of its gates is unset, and else opens.
inline void checkLocks(int level, const std::vector<LockCase>& locks) {
    for (const LockCase& lock : locks) {
        const auto opens = [&](const std::string& answer, const std::string& unset) {
            SlotData save = lock.save;
            for (const std::string& gate : lock.gates) save[gate] = gate != unset;
            Player player;
            Guide guide(player, level);
            guide.startFrom(save);
            guide.run(lock.reach);
            guide.run(answer);
            return guide.holds(lock.solved);
        };
        SCOPED_TRACE(lock.solved);
        EXPECT_FALSE(opens(lock.wrong, ""));
        for (const std::string& gate : lock.gates)
            EXPECT_FALSE(opens(lock.right, gate)) << "without " << gate;
        EXPECT_TRUE(opens(lock.right, ""));
    }
}

}  // namespace sevenlock
