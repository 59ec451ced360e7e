#pragma once

#include "levels/level7/my_var14.h"

namespace sevenlock::level7 {

/// Level 7, Snowed In: five rooms of a lodge in a line, two cellars beneath, and a phone to call for help.
class Toy14 : public HotspotLevel {
public:
    using Vars = MyVar14;

    Toy14(const LevelContext& context, Vars& vars);

    void pickUp(Clip& picture, int item) override;

private:
    void setUpRun() override;
    void enterRoom(bool firstOfRun) override;
    void zoomfun1(int item) override;
    void EventremovFun1(int item) override;
};

}  // namespace sevenlock::level7
