#pragma once

// The things that content commonly does when a step is done.

#include "levels/patterns/content.h"
#include "roomviews/hotspot_container.h"

namespace sevenlock {

/// The container of the room or close-up in which a clip lies. Not for the examine panel.
HotspotContainer& containerOf(const Clip& clip);

/// After a pick-up: `pt1` vanishes without waiting for the sparkle.
void hideAtOnce(Content& content);
/// Retires the hotspot of the content's own close-up, which stays on screen.
void retireCloseUp(Content& content);
/// Closes the close-up at once.
void closeCloseUp(Content& content);
/// After a pick-up: retires the close-up's hotspot, and shrinks it away when the sparkle is over.
void retireAndClose(Content& content);

/// Retires a hotspot of any room, such as the one that shows a lock's clue.
Action retireHotspot(HotspotList list, int hotspot);
/// Takes an item out of the strip, such as the one that shows a lock's clue.
Action dropItem(int item);
/// After a pick-up in the examine panel: the examined item has turned into the new one, and the panel closes.
Action replaceExamined(int item);
Action setFlag(Flag flag);
/// Plays a child of the level's document from frame 2.
Action playInLevel(std::string name);

}  // namespace sevenlock
