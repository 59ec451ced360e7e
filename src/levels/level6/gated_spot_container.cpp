/*
 * Lets a room's hotspots take taps according to the level's flags, and keeps at most one open as a
 * close-up. The record's `TopCount` holds the number of the open hotspot, or 0, and `hookHotspots`
 * brings clips and hooks into line with it. Flags are read only at that moment, so code that
 * changes one calls it again through the actions at the end.
 */
#include "levels/level6/gated_spot_container.h"

#include <utility>

#include "levels/level6/popup_close_up.h"
#include "levels/patterns/actions.h"

namespace sevenlock::level6 {

void GatedSpotContainer::onFrame(int /*frame*/) {
    hookHotspots();
    hookLooseItems();
}

void GatedSpotContainer::hookLooseItems() {
    for (const LooseItem& item : config_.items) {
        if (item.within.holds(level())) item.spot.arm(*this);
    }
}

void GatedSpotContainer::hookHotspots() {
    declareWays();
    // Also met on entering a room whose record still names an open hotspot, which is then raised
    // and shown again at once.
    if (const int open = level().record().TopCount; open != 0) {
        levelOf(*this).showArrows(false);
        raised_.raise(level().record(), child("m", open));
        child("m", open).gotoAndStop(2);
        // It lies over the others: they are a tap further, past its back button.
        for (int k = 1; const Hotspot& hotspot : config_.hotspots) {
            Clip& clip = child("m", k);
            clip.leadsNowhere();
            if (k++ != open && opens(hotspot)) child("m", open).wayFrom(1, clip, 2);
        }
        return;
    }
    for (int k = 1; const Hotspot& hotspot : config_.hotspots) {
        Clip& clip = child("m", k++);
        if (opens(hotspot)) {
            onClick(clip, [this, &clip] { openHotspot(clip); });
        } else {
            // Needed because this runs repeatedly: a hotspot solved since the last pass would
            // otherwise keep its old handler.
            unhook(clip);
        }
    }
}

bool GatedSpotContainer::opens(const Hotspot& hotspot) const {
    return hotspot.open.holds(level()) && !hotspot.shut.holds(level());
}

/// A hotspot that takes a tap opens on frame 2, and its back button takes it back to the room. Solved, it may
/// play a run of its own.
void GatedSpotContainer::declareWays() {
    for (int k = 1; const Hotspot& hotspot : config_.hotspots) {
        Clip& clip = child("m", k++);
        // Cleared first, or each pass would add the same ways again.
        clip.clearWaysFrom();
        clip.wayFrom(2, clip, 1);
        if (clip.hasLabel(solvedRun)) clip.wayFrom(2, clip, solvedRun);
        if (opens(hotspot)) {
            clip.leadsTo(clip, 2);
        } else {
            clip.leadsNowhere();
        }
    }
}

void GatedSpotContainer::openHotspot(Clip& hotspot) {
    unhook(hotspot);
    raised_.raise(level().record(), hotspot);
    level().closeInputGate();
    after(50ms, [this, tapped = Handle(hotspot)] {
        // The gate is opened before the handle is tested, so input returns even if the clip has
        // gone during the 50 ms.
        level().openInputGate();
        if (!tapped) return;
        level().record().TopCount = tapped->number();
        hookHotspots();
    });
}

void GatedSpotContainer::closeNow() {
    for (Clip* hotspot : series("m")) hotspot->gotoAndStop(1);
    closeNowLeavingFrames();
}

// Closes without sending the hotspots to frame 1, so one that is playing its solved run isn't cut
// short.
void GatedSpotContainer::closeNowLeavingFrames() {
    raised_.lower(level().record());
    levelOf(*this).showArrows(true);
    // Comes after `lower`, since it reads the record again to decide which hotspots take taps.
    hookHotspots();
}

// A hotspot "circuit" gets "circuit_spot" and "circuit_look" here. The content called plain
// "circuit" is bound by the caller.
void bindRoom(Library& library, const std::string& symbol, const GatedSpotContainer::Config& config) {
    library.bind<GatedSpotContainer>(symbol, config);
    for (const Hotspot& hotspot : config.hotspots) {
        library.bind<PopupCloseUp>(hotspot.name + "_spot", hotspot.steps);
        library.bind<StageMirror>(hotspot.name + "_look", hotspot.look);
    }
}

void bindDoor(Library& library, const std::string& symbol, Flag open) {
    const auto showWay = [](Content& door) { door.level().child("Right_btn").show(); };
    // `playInRoom` enters at frame 2, past the wait, and the flag set there lets the door pass
    // frame 1 on a later visit.
    library.bind<Content>(symbol,
                          {{1, WaitFor{open}}, {2, Cue{setFlag(open)}}, {nextToLastFrame, Cue{showWay}}});
}

Action playInRoom(std::string name) {
    return [name = std::move(name)](Content& content) { roomOf(content).child(name).gotoAndPlay(2); };
}

Action refreshLook(int hotspot) {
    // `hotspot` counts from 1, in the order of the room's list.
    return [hotspot](Content& content) { refreshMirror(roomOf(content).child("m", hotspot).child("ss")); };
}

void offerHotspots(Content& content) {
    roomOf(content).hookHotspots();
}

void closeAtOnce(Content& content) {
    roomOf(content).closeNow();
}

void returnToRoom(Content& hotspot) {
    roomOf(hotspot).closeNowLeavingFrames();
}

Step openDoor(std::string door) {
    return {nextToLastFrame, Cue{{playInRoom(std::move(door)), closeAtOnce}}};
}

}  // namespace sevenlock::level6
