/*
 * Declares the functions that bind the clips of level 6's six rooms and its tablet view into a
 * library.
 */
#pragma once

#include "levels/level6/state.h"

namespace sevenlock::level6 {

void bindGardenBay(Library& library);
void bindWorkshop(Library& library);
void bindLaboratory(Library& library);
void bindPowerRoom(Library& library);
void bindAirlock(Library& library);
void bindCockpit(Library& library);
void bindTabletView(Library& library);

}  // namespace sevenlock::level6
