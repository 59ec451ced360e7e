/*
 * Carries out the common consequences of a step, reaching the room or close-up through the clip's
 * enclosing container and the rest through the level. Functions that take a value return an Action
 * that keeps a copy of it for later.
 */
#include "levels/patterns/actions.h"

namespace sevenlock {

HotspotContainer& containerOf(const Clip& clip) {
    return *clip.enclosing<HotspotContainer>();
}

void hideAtOnce(Content& content) {
    content.child("pt1").hide();
}

void retireCloseUp(Content& content) {
    HotspotContainer& container = containerOf(content);
    container.retireHotspot(container.closeUpAround(content));
}

void closeCloseUp(Content& content) {
    containerOf(content).closeNow();
}

void retireAndClose(Content& content) {
    retireCloseUp(content);
    // The reference stays valid because the delay ends with its clip.
    content.after(sparkleTime, [&content] { containerOf(content).closeWithShrink(); });
}

Action retireHotspot(HotspotList list, int hotspot) {
    return [=](Content& content) { content.enclosing<HotspotLevel>()->retireFromList(list, hotspot); };
}

Action dropItem(int item) {
    return [item](Content& content) { content.level().removeFromStrip(item); };
}

Action replaceExamined(int item) {
    return {dropItem(item), [](Content& content) { content.level().closePanel(); }};
}

Action setFlag(Flag flag) {
    return [flag](Content& content) { content.level().set(flag); };
}

Action playInLevel(std::string name) {
    // Starting on frame 2 matters: on frame 1 a Content would jump to its restored rest instead.
    return [name = std::move(name)](Content& content) { content.level().child(name).gotoAndPlay(2); };
}

}  // namespace sevenlock
