#pragma once

// What the tower's rooms have in common.

#include "levels/patterns/actions.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level4 {

/// Binds a room's container and holder. Beyond the first room, a close leaves the gate to the shrink or
/// to the content.
void bindTowerRoom(Library& library, const std::string& room,
                   HotspotContainer::Gate gate = HotspotContainer::Gate::opensAfterShrink);

/// Binds a close-up's content and its look in the room, `<name>_mirror`. That is the same drawing with the
/// same steps, but deaf to input, so it always shows what the close-up would.
void bindStation(Library& library, const std::string& name, const Content::Config& steps);
/// The same, where the room also shows what the close-up forgets each time it is left, such as a lamp that
/// was lit.
void bindStation(Library& library, const std::string& name, const Content::Config& steps,
                 const Content::Config& roomOnly);

void rewind(Content& content);
/// A solved lock takes no more input, even in the pause before its reveal.
void shutGate(Content& content);
Action leaveFor(std::string room);
/// Until a flag is set, a press on the clip may end in a room, which is then decoded ahead as an arrow's is.
Action mayLeaveFor(std::string room, Flag until);
/// Plays a clip that lies beside the content from frame 2.
Action playSibling(std::string name);

}  // namespace sevenlock::level4
