// The study.

#include "levels/level4/rooms.h"
#include "levels/level4/stations.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/state_animation.h"

namespace sevenlock::level4 {
namespace {

/// The gauge lock opens in the room: its close-up clip plays the reveal.
void openInRoom(Content& content) {
    // Input shuts first, so nothing can be pressed in the 200 ms before the reveal starts.
    content.level().closeInputGate();
    retireCloseUp(content);
    HotspotContainer& room = containerOf(content);
    room.closeNowLeavingFrames();
    Clip& closeUp = room.child("m1");
    // The capture refers to the clip m1 itself, not to this function's local name for it, so it is
    // still good when the delay ends.
    closeUp.after(200ms, [&closeUp] { closeUp.gotoAndPlay(3); });
}

}  // namespace

void bindStudy(Library& library) {
    bindTowerRoom(library, "room_f1");

    // The dials can be solved only once the wrench has turned the boiler's nut, which sets
    // tool_hitted.
    library.bind<Content>("gauge_lock", {
                                            {1, DialLock{.answer = {3, 9, 5, 2},
                                                         .needs = &Vars::tool_hitted,
                                                         .solved = &Vars::puzzlesolved3,
                                                         .onSolve = openInRoom}},
                                        });
    // The gauge lock sets puzzlesolved3, and this clip plays on the same flag. The pen can be
    // picked up only at the clip's end, and taking it retires the close-up.
    library.bind<Content>("pen_case", {
                                          {1, StateAnimation{.played = &Vars::puzzlesolved3}},
                                          {"end", PickupSpot{Item::pen, &Vars::pen_taken, retireCloseUp}},
                                      });

    library.bind<Content>("press", {{1, UseTarget{Item::roller, &Vars::rol_hitted}}});
    library.bind<Content>("four_clocks", {{1, StateAnimation{&Vars::open7, &Vars::open8}}});
}

}  // namespace sevenlock::level4
