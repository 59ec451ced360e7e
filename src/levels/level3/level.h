#pragma once

#include "levels/level3/state.h"

namespace sevenlock::level3 {

/// Level 3, The Toymaker: three rooms in a line, a strip on the left, and a viewer for the toymaker's notes.
/// Rooms change at once, and a picked item flies into the strip.
class Level3 : public HotspotLevel {
public:
    using Vars = Level3State;

    Level3(const LevelContext& context, Vars& vars);

    void pickUp(Clip& picture, int item) override;
    void selectNothing() override;  ///< Selects nothing, but leaves the caption.
    void paint();                   ///< Builds the boiler room's hotspots again, if that room is on screen.

private:
    void pickUpAnother(Clip& picture, int item) override;
    void pressArrow(std::string_view arrow) override;
    void examine(int item) override;

    /// Shrinks a picked picture away, and shows its item at a point as `called`, which is given back.
    Clip& lift(Clip& picture, int item, Point where);
    void endPickUp();
};

}  // namespace sevenlock::level3
