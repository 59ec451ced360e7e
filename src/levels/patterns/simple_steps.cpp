/*
 * Arms the small one-tap rules on a content's clips. Each handler unhooks its clip, sets its flag,
 * runs the caller's action and, except for a pickup, moves the content on.
 */
#include "levels/patterns/simple_steps.h"

namespace sevenlock {

Cue showIf(std::string picture, Condition condition) {
    return {[picture = std::move(picture), condition = std::move(condition)](Content& content) {
        if (Clip* shown = content.find(picture)) shown->setVisible(condition.holds(content.level()));
    }};
}

void CoverClip::arm(Content& content) const {
    Clip& cover = content.child(area);
    content.on(opensOn, cover, [this, &content, &cover] {
        // Unhooking comes first, so a second tap cannot run the action or advance again.
        content.unhook(cover);
        content.level().set(open);
        onOpen(content);
        content.advance();
    });
}

void PickupSpot::arm(Content& content) const {
    Clip& thing = content.child(picture);
    // On a later showing the flag alone decides: the picture is hidden and gets no handler.
    if (content.level().isSet(taken)) {
        thing.hide();
        return;
    }
    content.onPress(thing, [this, &content, &thing] {
        content.unhook(thing);
        content.level().set(taken);
        content.level().take(thing, item);
        onTake(content);
    });
}

void UseTarget::arm(Content& content) const {
    Clip& target = content.child(area);
    content.onClick(target, [this, &content, &target] {
        Level& level = content.level();
        // A tap with the wrong item, or too early, leaves the handler in place for another try.
        if (!level.isSelected(item) || !needs.holds(level)) return;
        content.unhook(target);
        level.set(used);
        // `leavesSlotLit` counts only together with `keepsItem`; an item that is not kept is spent
        // either way.
        if (keepsItem && leavesSlotLit) {
            level.itemClip(item).gotoAndStop(1);
        } else if (keepsItem) {
            level.selectNothing();
        } else {
            level.spend(item);
        }
        onUse(content);
        content.advance();
    });
}

}  // namespace sevenlock
