#pragma once

#include "levels/level5/my_var11.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level5 {

void bindRoomMain(Library& library);
void bindRoomF1(Library& library);
void bindRoomF2(Library& library);
void bindRoomF3(Library& library);
void bindRoomF7(Library& library);
void bindRoomF8(Library& library);
void bindRoomF9(Library& library);
void bindItemViews(Library& library);

/// Of the chosen tiles in all four picture puzzles.
inline constexpr Glow tileGlow{.colour = 0x00FFFF, .blur = 10, .strength = 3};

/// Puts a tapped tile above its neighbours, which would hide half of its glow. Admits every tap.
inline bool liftTile(Clip& tile) {
    tile.raise();
    return true;
}

}  // namespace sevenlock::level5
