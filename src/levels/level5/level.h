#pragma once

#include "levels/level5/state.h"

namespace sevenlock::level5 {

/// Level 5, The Jeweller: eight rooms in a line, none of them locked.
class Level5 : public HotspotLevel {
public:
    using Vars = Level5State;

    Level5(const LevelContext& context, Vars& vars);

private:
    void enterRoom(bool firstOfRun) override;
    void examine(int item) override;
};

}  // namespace sevenlock::level5
