#pragma once

#include "levels/level6/stage_mirror.h"
#include "levels/level6/steps.h"
#include "roomviews/raised_close_up.h"

namespace sevenlock::level6 {

/// One of a room's hotspots. Its symbols are `<name>_spot`, a PopupCloseUp, and `<name>_look`, a StageMirror.
struct Hotspot {
    std::string name;
    Condition open;  ///< Until this holds it takes no tap.
    Condition shut;  ///< Nor once this does.
    StageMirror::Config look;
    Content::Config steps = {{2, WaitFor{}}};  ///< Of the close-up clip itself, which must rest on frame 2.
};

/// An item that lies in the room itself.
struct LooseItem {
    PickupSpot spot;
    Condition within;  ///< That it is within reach.
};

/// A room: its hotspots `m1`, `m2`, …, of which one is open at a time, and its loose items. Flags alone
/// decide which hotspots take a tap.
class GatedSpotContainer : public Content {
public:
    struct Config {
        std::vector<Hotspot> hotspots;
        std::vector<LooseItem> items;
    };

    explicit GatedSpotContainer(Config config) : config_(std::move(config)) {}

    void hookHotspots();  ///< Hooks the hotspots that can be opened now, or reopens the one that is open.
    void closeNow();      ///< Closes the open close-up at once.
    void closeNowLeavingFrames();  ///< The same, but the hotspots stay on their frames.
    void hookLooseItems();         ///< Hooks the loose items that are within reach.

private:
    void onFrame(int frame) override;

    void openHotspot(Clip& hotspot);           ///< A hotspot was clicked.
    bool opens(const Hotspot& hotspot) const;  ///< Whether it takes a tap.
    void declareWays();                        ///< Where a tap on a hotspot or a back button leads.

    Config config_;
    RaisedCloseUp raised_;  ///< The hotspot that is open, or opening.
};

/// Binds a room's container and its hotspots.
void bindRoom(Library& library, const std::string& symbol, const GatedSpotContainer::Config& config);
/// Binds a door, which another clip plays from frame 2.
void bindDoor(Library& library, const std::string& symbol, Flag open);

inline GatedSpotContainer& roomOf(const Clip& clip) {
    return *clip.enclosing<GatedSpotContainer>();
}

/// Plays a child of the room from frame 2.
Action playInRoom(std::string name);
/// Brings a hotspot's look in the room up to date. Its own close-up does that on closing.
Action refreshLook(int hotspot);
/// The room offers the hotspots that have come within reach.
void offerHotspots(Content& content);
void closeAtOnce(Content& content);
/// Ends the close-up while its hotspot plays on.
void returnToRoom(Content& hotspot);
/// The last frame of a reveal that opens a door.
Step openDoor(std::string door);

}  // namespace sevenlock::level6
