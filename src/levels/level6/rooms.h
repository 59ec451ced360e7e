#pragma once

#include "levels/level6/my_var12.h"

namespace sevenlock::level6 {

void bindRoomMain(Library& library);
void bindRoomF1(Library& library);
void bindRoomF2(Library& library);
void bindRoomF3(Library& library);
void bindRoomF4(Library& library);
void bindRoomF5(Library& library);
void bindTabletView(Library& library);

}  // namespace sevenlock::level6
