#pragma once

#include "levels/level7/state.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/state_animation.h"

namespace sevenlock::level7 {

void bindHall(Library& library);
void bindKitchen(Library& library);
void bindTrophyRoom(Library& library);
void bindWorkshop(Library& library);
void bindCellar(Library& library);
void bindIceCellar(Library& library);
void bindVeranda(Library& library);
void bindItemViews(Library& library);

/// A thing that lies in a room and vanishes at the press.
inline Content::Config looseItem(int item, Flag taken) {
    return {{1, PickupSpot{item, taken, hideAtOnce}}};
}

/// At the end of a reveal: closes the close-up, and plays a child of its room's container from frame 2.
inline Action closeAndPlay(std::string name) {
    return {closeCloseUp,
            [name = std::move(name)](Content& content) { containerOf(content).child(name).gotoAndPlay(2); }};
}

}  // namespace sevenlock::level7
