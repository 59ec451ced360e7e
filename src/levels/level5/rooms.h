#pragma once

#include "levels/level5/state.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level5 {

void bindShop(Library& library);
void bindParlour(Library& library);
void bindGallery(Library& library);
void bindCellar(Library& library);
void bindAtticWorkshop(Library& library);
void bindObservatory(Library& library);
void bindLibrary(Library& library);
void bindItemViews(Library& library);

/// Of the chosen tiles in all four picture puzzles.
inline constexpr Glow tileGlow{.colour = 0x00FFFF, .blur = 10, .strength = 3};

/// Puts a tapped tile above its neighbours, which would hide half of its glow. Admits every tap.
inline bool liftTile(Clip& tile) {
    tile.raise();
    return true;
}

}  // namespace sevenlock::level5
