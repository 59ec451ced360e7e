#pragma once

#include "levels/level7/state.h"

namespace sevenlock::level7 {

/// Level 7, Snowed In: five rooms of a lodge in a line, two cellars beneath, and a phone to call for help.
class Level7 : public HotspotLevel {
public:
    using Vars = Level7State;

    Level7(const LevelContext& context, Vars& vars);

    void pickUp(Clip& picture, int item) override;

private:
    void setUpRun() override;
    void enterRoom(bool firstOfRun) override;
    void finishPickUpSpin(int item) override;
    void finishAnotherPieceSparkle(int item) override;
};

}  // namespace sevenlock::level7
