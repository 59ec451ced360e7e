#pragma once

#include "levels/level5/my_var11.h"

namespace sevenlock::level5 {

/// Level 5, The Jeweller: eight rooms in a line, none of them locked.
class Toy11 : public HotspotLevel {
public:
    using Vars = MyVar11;

    Toy11(const LevelContext& context, Vars& vars);

private:
    void enterRoom(bool firstOfRun) override;
    void examine(int item) override;
};

}  // namespace sevenlock::level5
