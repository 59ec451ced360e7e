#pragma once

// Whether a room agrees with its close-ups: a close-up that changed the game leaves the room looking
// otherwise where its hotspot lies. See docs/playtest.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"
#include "platform/storage.h"

namespace sevenlock {

/// Whether the same strokes, in the same order, meet the area in both drawings: if so, it looks the same
/// there. A stroke meets the area if what it may paint overlaps it.
bool looksTheSameWithin(const Drawing& before, const Drawing& after, const Rect& area);

/// A room with nothing open over it, at one moment.
struct RoomLook {
    std::string label;
    SlotData game;
    Drawing drawing;
};

/// What opens a close-up: the clip of the room that took the press, and where it lies on the stage.
struct Hotspot {
    std::string path;
    Rect area;
};

/// A close-up that changed the game and left the room inside its hotspot as it was.
struct Disagreement {
    std::string room;  ///< Its label.
    std::string path;  ///< Of the hotspot.
    std::string text;  ///< For people.
};

/// Follows the screen from a room through a close-up and back, one event at a time.
class AgreementCheck {
public:
    /// A press lands on a clip of the room while the room is shown with nothing open.
    void pressed(Hotspot hotspot, RoomLook before);
    /// A settled moment at which a view is open over the room: the last press opened it.
    void settledOpen();
    /// A settled moment in a room with nothing open. Whether a close-up has just closed, so that `closed`
    /// must be called with the room as it looks now.
    bool closing() const { return open_.has_value(); }
    std::optional<Disagreement> closed(const RoomLook& after);
    /// A settled moment anywhere else, a press that opened nothing or one that leads nowhere to follow:
    /// forgets what was pressed and what was open.
    void forget();

private:
    struct Opening {
        Hotspot hotspot;
        RoomLook before;
    };
    std::optional<Opening> pressed_;  ///< The last press in the room, in case it opens a close-up.
    std::optional<Opening> open_;
};

/// A hotspot whose room may look the same after its close-up changed the game, in one level.
struct AllowedAgreement {
    int level = 0;
    std::string room;  ///< Its label.
    std::string path;  ///< Its end, as for `tap PATH`.
    /// `stays`: the picture rightly stays the same. `awaits`: it is wrong, and a mend is on its way; it must
    /// still be found, so that the line goes when the mend comes.
    std::string kind;
    std::string reason;

    bool awaitsMend() const { return kind == "awaits"; }
};

/// A line for each: `LEVEL ROOM PATH stays|awaits REASON`.
std::vector<AllowedAgreement> readAllowedAgreements(const std::string& file, std::string_view text);
bool excuses(const AllowedAgreement& allowed, int level, const Disagreement& found);

}  // namespace sevenlock
