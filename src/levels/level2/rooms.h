/*
 * Declares the binding functions that Level2's constructor calls, one per room plus the item
 * views.
 */
#pragma once

#include "levels/level2/state.h"

namespace sevenlock::level2 {

void bindWorkbenchRoom(Library& library);
void bindStudy(Library& library);
void bindEngineRoom(Library& library);
void bindItemViews(Library& library);

}  // namespace sevenlock::level2
