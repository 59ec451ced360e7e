#pragma once

#include "levels/level4/state.h"

namespace sevenlock::level4 {

void bindHall(Library& library);        ///< The hall.
void bindStudy(Library& library);       ///< The study.
void bindBoilerRoom(Library& library);  ///< The boiler room.
void bindGate(Library& library);        ///< The gate.
void bindCellar(Library& library);      ///< The cellar.
void bindLampRoom(Library& library);    ///< The lamp room.
void bindItemViews(Library& library);

}  // namespace sevenlock::level4
