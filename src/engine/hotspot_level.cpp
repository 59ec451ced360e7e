// Moving between rooms, and selecting and using items.

#include "engine/hotspot_level.h"

#include <algorithm>

#include "engine/strip_controls.h"
#include "platform/table_entry.h"

namespace sevenlock {

HotspotLevel::HotspotLevel(const LevelContext& context, HotspotRecord& record, Config config, Layout layout)
    : Level(context, record, std::move(config)), layout_(std::move(layout)) {
    library.bind<InventoryScroller>("strip", {});
    library.bind<PanelCloseButton>("panel_close");
}

const HotspotLevel::Room& HotspotLevel::room() const {
    const auto shown = std::ranges::find(layout_.rooms, currentLabel(), &Room::label) - layout_.rooms.begin();
    if (const Room* found = entryOf(*this, layout_.rooms, shown)) return *found;
    // Callers can write to this list through roomHotspots, so it is emptied each time it is handed
    // out.
    record().unlaidHotspots.clear();
    return unlaidRoom_;
}

void HotspotLevel::showSideArrows(bool shown) {
    child("Left_btn").setVisible(shown);
    child("Right_btn").setVisible(shown);
}

void HotspotLevel::enterRoom(bool firstOfRun) {
    const Room& entered = room();
    if (firstOfRun) rightTarget = leftTarget = "";

    // Only a continued game brings a close-up along, and only one that can still be opened. A save made while
    // one was closing would otherwise leave every hotspot dead.
    const bool reopens = firstOfRun && entered.hotspots &&
                         std::ranges::count(entered.hotspots.in(record()), record().TopCount) > 0;
    // With hotspots 2 and 5 and a TopCount of 5, the first room of a run keeps its close-up. With
    // a TopCount of 3, or in any later room, it is cleared.
    if (!reopens) record().clearCloseUp();

    const auto aim = [&](std::string_view arrow, std::string& target, const std::string& label) {
        if (label.empty()) return;
        // A close-up that reopens keeps the arrow from being shown here, but the target is stored
        // all the same.
        if (!reopens) child(arrow).show();
        target = label;
    };
    aim("Left_btn", leftTarget, entered.left);
    aim("Right_btn", rightTarget, entered.right);
}

void HotspotLevel::declareWays() {
    Level::declareWays();
    for (const Room& each : layout_.rooms) {
        for (const std::string* target : {&each.left, &each.right}) {
            if (!target->empty()) wayFrom(each.label, *this, *target);
        }
    }
}

// Returns a reference to a member because pressArrow holds on to it until its delay is over.
const std::string& HotspotLevel::targetOf(std::string_view arrow) const {
    if (arrow == "Right_btn") return rightTarget;
    return arrow == "Left_btn" ? leftTarget : downTarget;
}

void HotspotLevel::pressArrow(std::string_view arrow) {
    playSound("Button");
    selectNothing();
    closeInputGate();
    // The target is read when the delay ends, not at the press. The gate opens before the move, so
    // that a room which closes it on entry has the last word.
    after(layout_.moveDelay, [this, &target = targetOf(arrow)] {
        openInputGate();
        goToRoom(target);
    });
}

void HotspotLevel::showCaption(int item) {
    // Caption frames are numbered like the items: item 4 shows frame 4.
    child("ntxt").gotoAndStop(item != 0 ? Frame(item) : Frame("end"));
}

void HotspotLevel::pressStripItem(int item) {
    playSound("Button");
    if (isSelected(item)) {
        Level::selectNothing();
    } else {
        select(item);
        showCaption(item);
    }
    // Runs after a press that deselects as well, so the view does not depend on the selection.
    examine(item);
}

void HotspotLevel::examine(int item) {
    if (const auto view = viewFor(item)) child("panel").gotoAndStop(*view);
}

void HotspotLevel::spendPressedItem() {
    playSound("Button");
    if (pressedLastThisRun != 0) putAway(pressedLastThisRun);
    // putAway leaves the others where they are. With 7, 3 and 5 held, spending 3 moves 5 from
    // place 2 to place 1.
    layOutItems();
    Level::selectNothing();
}

void HotspotLevel::removeFromStrip(int item) {
    putAway(item);
    // Clears the selection even if it was another item that was removed.
    selectNothing();
    layOutItems();
}

}  // namespace sevenlock
