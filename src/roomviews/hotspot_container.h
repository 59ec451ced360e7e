#pragma once

#include "engine/hotspot_level.h"
#include "roomviews/raised_close_up.h"

namespace sevenlock {

/// One room's hotspots `d<k>` and the close-up clips `m<k>` that they open, one at a time.
///
/// A hotspot is live on frame 1 and dead on frame 2. A close-up clip shows its place in the room on frame 1
/// (or later ones of its own) and is open on frame 2, where its child `dc` is what grows and shrinks.
class HotspotContainer : public Clip {
public:
    /// How a close-up comes and goes.
    enum class Opening {
        /// Levels 2, 4, 5 and 7: its `dc` grows over `zoom` behind a shut input gate, and shrinks back.
        zooms,
        /// Level 3: close-ups have no `dc`, come and go at once and leave the input gate alone.
        atOnce,
    };
    /// What a zooming close-up's close does to the input gate.
    enum class Gate {
        /// Every close opens it: levels 2, 5 and 7, and level 4's first room.
        opensOnClose,
        /// Level 4's rooms beyond the first: only the end of the shrink opens it, and content that closes its
        /// own close-up keeps the gate as it set it, for the room look that it starts.
        opensAfterShrink,
    };
    /// What retiring a hotspot does to the room.
    enum class Retiring {
        /// Every level but 3: the room is rebuilt at once, the close-up still open above it.
        rebuilds,
        /// Level 3: nothing changes until the close-up closes, so the retired hotspot keeps its frame
        /// meanwhile.
        waitsForClose,
    };

    struct Config {
        Opening opening = Opening::zooms;
        /// Of the grow and of the shrink. Level 7's last a moment, and still shut the gate while they run.
        Time zoom = 300ms;
        Motion shrunk = {.scale = 0.2, .alpha = 0.1};
        Gate gate = Gate::opensOnClose;
        Retiring retiring = Retiring::rebuilds;
    };

    explicit HotspotContainer(Config config) : config_(config) {}

    void
    buildHotspots();  ///< Builds the hotspots from the room's list, and reopens the close-up that is open.
    void closeNow();  ///< Closes the open close-up at once.
    void closeNowLeavingFrames();     ///< The same, but the close-up clips stay on their frames.
    void closeWithShrink();           ///< Closes it with the shrink.
    void retireHotspot(int hotspot);  ///< Retires a hotspot for good. An open close-up stays on screen.
    void makeLive(int hotspot);       ///< Makes a hotspot live.

    /// The number of the close-up clip that is, or holds, a clip. 0 if it lies in the room.
    int closeUpAround(const Clip& clip) const;

private:
    void onFrame(int frame) override;

    HotspotLevel& level() const { return *enclosing<HotspotLevel>(); }
    std::vector<int>& hotspots() const { return level().roomHotspots().in(level().record()); }
    Clip& backButton() const;
    bool zooms() const { return config_.opening == Opening::zooms; }

    void declareWays();              ///< Where a tap on a hotspot or a back button leads.
    void openHotspot(int hotspot);   ///< A hotspot was clicked.
    void raiseAndOpen(int hotspot);  ///< Raises and opens a close-up.
    void growContent();              ///< Grows its content, unless that has grown before.
    void finishShrink();             ///< The shrink is over.
    void close(bool rewind);

    Config config_;
    RaisedCloseUp openCloseUp;  ///< The close-up clip that is open.
    bool shrinking_ = false;
};

/// Holds a room's container `dor` and the back button `Down_btn` of its close-ups.
class RoomHolder : public Clip {
public:
    /// Null while the container's symbol is bound to no class.
    HotspotContainer* dor() const { return dynamic_cast<HotspotContainer*>(find("dor")); }

private:
    void onFrame(int frame) override;
    void pressBack();  ///< The back button was clicked.
};

/// Binds a room's container, the symbol `room`, and its holder, `<room>_holder`.
void bindRoom(Library& library, const std::string& room, const HotspotContainer::Config& config = {});

}  // namespace sevenlock
