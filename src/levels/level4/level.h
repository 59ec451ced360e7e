#pragma once

#include "levels/level4/state.h"

namespace sevenlock::level4 {

/// Level 4, The Clock Tower: a hall with three doors, and a trapdoor to two rooms below.
class Level4 : public HotspotLevel {
public:
    using Vars = Level4State;

    Level4(const LevelContext& context, Vars& vars);

private:
    void enterRoom(bool firstOfRun) override;
    void examine(int item) override;
    void mendLoadedGame() override;
};

}  // namespace sevenlock::level4
