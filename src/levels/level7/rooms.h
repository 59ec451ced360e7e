#pragma once

#include "levels/level7/my_var14.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/state_animation.h"

namespace sevenlock::level7 {

void bindRoomMain(Library& library);
void bindRoomF1(Library& library);
void bindRoomF2(Library& library);
void bindRoomF3(Library& library);
void bindRoomF7(Library& library);
void bindRoomF8(Library& library);
void bindRoomF9(Library& library);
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
