// The strip of held items.

#include <algorithm>

#include "engine/level.h"
#include "platform/stage.h"

namespace sevenlock {

void Level::hookItemClips() {
    for (int item = 1; item <= config_.total; ++item) {
        onPress(itemClip(item), [this, item] {
            pressedLast = pressedLastThisRun = item;
            itemClip(item).setAlpha(1);
            pressStripItem(item);
        });
    }
}

void Level::selectNothing() {
    showCaption(0);
    clearItemMarks();
    clearSlotMarks();
}

void Level::layOutItems() {
    for (int place = 0; const int item : heldItems) itemClip(item).moveTo(slotClip(place++).position());
}

const StackedItem* Level::stackOf(int item) const {
    const auto stack = std::ranges::find(config_.stacks, item, &StackedItem::item);
    return stack != config_.stacks.end() ? &*stack : nullptr;
}

bool Level::takenAndKept(int item) const {
    return std::ranges::any_of(config_.holdings, [&](const Holding& holding) {
        const bool ended = !holding.ends.empty() &&
                           std::ranges::all_of(holding.ends, [this](Flag flag) { return isSet(flag); });
        return holding.item == item && isSet(holding.taken) && !ended;
    });
}

bool Level::mayBeKept(int item) const {
    return std::ranges::any_of(config_.holdings, [&](const Holding& holding) {
        return holding.item == item && isSet(holding.taken);
    });
}

void Level::take(Clip& picture, int item) {
    const StackedItem* stack = stackOf(item);
    // A take that its level does not list would make every later save of the game look damaged.
    if (stack == nullptr && !mayBeKept(item)) {
        stage().log().defect("item " + std::to_string(item) +
                             " was taken without a flag that its level lists");
    }
    if (stack != nullptr && ++stack->count.in(record_) > 1) {
        pickUpAnother(picture, item);
    } else {
        pickUp(picture, item);
    }
}

void Level::spend(int item) {
    const StackedItem* stack = stackOf(item);
    if (stack == nullptr) {
        spendPressedItem();
        return;
    }
    --stack->count.in(record_);
    selectNothing();
    refreshBadges();
}

void Level::refreshBadges() {
    for (const StackedItem& stack : config_.stacks) {
        const int count = stack.count.in(record_);
        Clip& badge = itemClip(stack.item).child("gtxt");
        badge.show();
        badge.setText(std::to_string(count));
        if (count > 0 || std::ranges::count(heldItems, stack.item) == 0) continue;
        putAway(stack.item);
        Level::layOutItems();
    }
}

void Level::closePanel() {
    Level::selectNothing();
    child("panel").gotoAndStop(1);
}

void Level::select(int item) {
    clearItemMarks();
    clearSlotMarks();
    itemClip(item).gotoAndStop(2);
    const auto held = std::ranges::find(heldItems, item);
    if (held != heldItems.end()) slotClip(static_cast<int>(held - heldItems.begin())).gotoAndStop(2);
}

void Level::clearItemMarks() {
    for (Clip* item : stripContent().series("md")) item->gotoAndStop(1);
}

void Level::clearSlotMarks() {
    for (int place = 0; place < config_.slots; ++place) slotClip(place).gotoAndStop(1);
}

/// No game that was played leads here with the item held already or the strip full, but an edited save can.
void Level::hold(int item) {
    std::erase(heldItems, item);
    if (std::ssize(heldItems) == config_.slots) putAway(heldItems.back());
    heldItems.insert(heldItems.begin(), item);
    leadToViews();
}

void Level::putAway(int item) {
    // Outside the strip's window on every page, whichever way it pages.
    constexpr Point parked{1500, 1000};
    std::erase(heldItems, item);
    itemClip(item).moveTo(parked);
    itemClip(item).leadsNowhere();
}

/// What the player may examine next is decoded ahead, of the items that the strip shows at the moment: the
/// others are out of reach, and a lead from them counts for nothing.
void Level::leadToViews() {
    for (const int item : heldItems) {
        if (const auto view = config_.views.find(item); view != config_.views.end())
            itemClip(item).leadsTo(child("panel"), view->second);
    }
}

std::optional<int> Level::viewFor(int item) const {
    const auto view = config_.views.find(item);
    if (view == config_.views.end()) return std::nullopt;
    const int shown = child("panel").currentFrame();
    return shown == 1 || shown == view->second ? std::optional(view->second) : std::nullopt;
}

void Level::emitStar(Point from, Time life, int frame) {
    Clip& star = add("kit/star");
    star.moveTo(from);
    star.gotoAndStop(frame != 0 ? frame : static_cast<int>(stage().random() * star.totalFrames()) + 1);
    const double sideways = 60 * stage().random() - 30;
    const double upwards = 30 * stage().random();
    star.tween(star, life, {.x = from.x + sideways, .y = from.y - upwards, .alpha = 0.8},
               [&star] { star.remove(); });
}

}  // namespace sevenlock
