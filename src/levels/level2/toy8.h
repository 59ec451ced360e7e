#pragma once

#include "levels/level2/my_var8.h"

namespace sevenlock::level2 {

/// Level 2, The Workshop: three rooms in a line.
class Toy8 : public HotspotLevel {
public:
    using Vars = MyVar8;

    Toy8(const LevelContext& context, Vars& vars, const std::string& soundCreditsPage);
};

}  // namespace sevenlock::level2
