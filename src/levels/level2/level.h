#pragma once

#include "levels/level2/state.h"

namespace sevenlock::level2 {

/// Level 2, The Workshop: three rooms in a line.
class Level2 : public HotspotLevel {
public:
    using Vars = Level2State;

    Level2(const LevelContext& context, Vars& vars, const std::string& soundCreditsPage);
};

}  // namespace sevenlock::level2
