/*
 * Holds the shared steps of level 6: three functions only fill in settings for the common pattern
 * types, while the shovel's pair hides the item for a dig and shows it again afterwards.
 */
#include "levels/level6/steps.h"

#include "levels/level6/popup_close_up.h"

namespace sevenlock::level6 {

void DigSpot::arm(Content& content) const {
    content.onClick(content.child("w1"), [this, &content] {
        Level& level = content.level();
        if (!level.isSelected(Item::shovel)) return;
        level.set(dug);
        level.itemClip(Item::shovel).hide();
        // The flag of this dig is set above, so the second dig finds both set, in whichever order
        // they come.
        if (varsOf(content).shovel_hitted1 && varsOf(content).shovel_hitted2) level.spendPressedItem();
        content.advance();
    });
}

void returnShovel(Content& content) {
    content.level().itemClip(Item::shovel).show();
}

PickupSpot offer(int item, Flag taken, std::string picture) {
    return {.item = item, .taken = taken, .picture = std::move(picture)};
}

UseTarget accept(int item, Flag used, std::string area) {
    return {.item = item, .used = used, .area = std::move(area)};
}

NestedCloseUp innerView(std::string area) {
    return {.area = std::move(area), .back = "dds", .outerControl = backButtonOf};
}

}  // namespace sevenlock::level6
