#pragma once

#include "engine/level.h"

namespace sevenlock {

/// The record of a level whose rooms show their close-ups through hotspot containers.
struct HotspotRecord : StateRecord {
    HotspotRecord(Storage& storage, std::string slot, int highestHotspot, int lastSlot = 21)
        : StateRecord(storage, std::move(slot), highestHotspot), Ntotal(lastSlot) {
        fields.number("Ntotal", Ntotal, {lastSlot, lastSlot});
    }

    /// Notes that no close-up is open, nor grown.
    void clearCloseUp() override {
        StateRecord::clearCloseUp();
        down_num = 0;
    }

    int Ntotal;                         ///< The number of the strip's last slot.
    SAVED_NUMBER(down_num, 0, {0, 1});  ///< 1 once the open close-up has grown.
    SAVED_TEXT(ZoomCount);              ///< Only saved.
    SAVED_KEYS(unused({"NCount", "cnt"}, 0));

    std::vector<int> unlaidHotspots;  ///< Not saved: always empty, the list of a room that the layout lacks.
};

/// Names one of a record's lists `MArr<N>`: the hotspots of one room that can still be opened.
using HotspotList = FieldOf<std::vector<int>>;

/// A level whose rooms name their arrows' targets and hold hotspot containers, and whose items toggle.
class HotspotLevel : public Level {
public:
    HotspotRecord& record() const { return vars<HotspotRecord>(); }
    /// The list of the room on screen.
    HotspotList roomHotspots() const { return room().hotspots; }
    /// Takes a hotspot off a list for good. Its container shows that the next time it builds its room.
    void retireFromList(HotspotList list, int hotspot) { std::erase(list.in(record()), hotspot); }
    void showSideArrows(bool shown);

    void pickUp(Clip& picture, int item) override;
    void spendPressedItem() override;
    void removeFromStrip(int item) override;

    /// Puts an item at the head of the strip, with a sparkle at the marker `called1` and a spin.
    void flyIntoStrip(int item);
    /// The sparkle alone, for a further piece of an item that is held.
    void takeAnotherPiece(int item);

protected:
    struct Room {
        std::string label;
        std::string left;  ///< Where its Left arrow leads. Empty: the room leaves that arrow as it finds it.
        std::string right;
        HotspotList hotspots;
    };
    struct Layout {
        std::vector<Room> rooms;
        Time moveDelay = 20ms;  ///< From an arrow's press to the move.
        Glow pickUpGlow = {.colour = 0xFFFF33, .blur = 7, .strength = 2};  ///< Of a newly picked item.
    };

    HotspotLevel(const LevelContext& context, HotspotRecord& record, Config config, Layout layout);

    void enterRoom(bool firstOfRun) override;
    void declareWays() override;
    void pressArrow(std::string_view arrow) override;
    void pressStripItem(int item) override;
    void showCaption(int item) override;
    void pickUpAnother(Clip& picture, int item) override;
    /// Opens the pressed item's view, if it has one.
    virtual void examine(int item);
    virtual void finishPickUpSpin(int item);           ///< A new item has finished its spin.
    virtual void finishAnotherPieceSparkle(int item);  ///< The sparkle of a further piece is over.

    const std::string& targetOf(std::string_view arrow) const;
    /// Moves the marker onto a picture, and hides the picture when the sparkle is over.
    void markPicture(Clip& picture);

private:
    const Room& room() const;
    void startSparkle();
    void stopSparkle();
    void spinNewItemIn(int item);  ///< The sparkle of a new item is over: it spins in.

    Layout layout_;
    /// Stands in for a room that the art has and the layout lacks: it aims no arrow and has no hotspots.
    Room unlaidRoom_{.hotspots = &HotspotRecord::unlaidHotspots};
    std::string rightTarget;  ///< Where the Right arrow leads.
    std::string leftTarget;   ///< Where the Left arrow leads.
    std::string downTarget;   ///< Where the Down arrow leads: nowhere.
};

/// How long a picked picture stays where it lay, under the sparkle.
inline constexpr Time sparkleTime = 400ms;

}  // namespace sevenlock
