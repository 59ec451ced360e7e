#pragma once

#include "levels/level4/my_var10.h"

namespace sevenlock::level4 {

/// Level 4, The Clock Tower: a hall with three doors, and a trapdoor to two rooms below.
class Toy10 : public HotspotLevel {
public:
    using Vars = MyVar10;

    Toy10(const LevelContext& context, Vars& vars);

private:
    void enterRoom(bool firstOfRun) override;
    void examine(int item) override;
    void mendLoadedGame() override;
};

}  // namespace sevenlock::level4
