#pragma once

#include "levels/level4/my_var10.h"

namespace sevenlock::level4 {

void bindRoomMain(Library& library);  ///< The hall.
void bindRoomF1(Library& library);    ///< The study.
void bindRoomF2(Library& library);    ///< The boiler room.
void bindRoomF3(Library& library);    ///< The gate.
void bindRoomF7(Library& library);    ///< The cellar.
void bindRoomF8(Library& library);    ///< The lamp room.
void bindItemViews(Library& library);

}  // namespace sevenlock::level4
