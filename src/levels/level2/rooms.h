#pragma once

#include "levels/level2/my_var8.h"

namespace sevenlock::level2 {

void bindRoomMain(Library& library);
void bindRoomF1(Library& library);
void bindRoomF2(Library& library);
void bindItemViews(Library& library);

}  // namespace sevenlock::level2
