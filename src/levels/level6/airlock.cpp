// The airlock.

#include <algorithm>

#include "levels/level6/gated_spot_container.h"
#include "levels/level6/popup_close_up.h"
#include "levels/level6/rooms.h"
#include "levels/patterns/sequence_lock.h"
#include "platform/table_entry.h"

namespace sevenlock::level6 {
namespace {

/// In the order of the items, of the sockets `b<k>` and of the hatch's lights `c<k>`.
const std::array<Flag, 4> cellsFitted{&Vars::black_hitted, &Vars::violet_hitted, &Vars::green_hitted,
                                      &Vars::yellow_hitted};

/// Blinks until its power cell is in.
class DoorLight : public LevelClip {
public:
    explicit DoorLight(Flag fitted) : fitted_(fitted) {}

private:
    void onFrame(int frame) override {
        // The flag is looked at only on frame 1, so a light whose cell goes in halfway through a
        // blink finishes that blink before it stops at "ss".
        if (frame == 1 && level().isSet(fitted_)) gotoAndStop("ss");
        // The loop turns back one frame before the end: a clip of 20 frames returns to frame 1
        // from frame 19.
        if (frame == totalFrames() - 1) gotoAndPlay(1);
    }

    Flag fitted_;
};

/// Takes the four power cells in any order. Its housing `hh` bounces at each.
struct ColourSocketPanel {
    // Read from the saved flag rather than from the sockets, so a panel completed in an earlier
    // showing still counts as done.
    bool done(const Level& level) const { return level.isSet(&Vars::all_colours_hitted); }

    static void arm(Content& panel) {
        panel.onClick(panel.child("w1"), [&panel] {
            for (int k = 1; k <= std::ssize(cellsFitted); ++k) {
                // This relies on the four cells having consecutive item numbers in the order of
                // cellsFitted. With blackCell + 1 selected, k is 2, which leads to the second
                // flag, socket b2 and light c2. A tap with any other item, or with none, does
                // nothing.
                if (panel.level().isSelected(Item::blackCell + k - 1)) fit(panel, k);
            }
        });
    }

    static void showCells(Content& panel) {
        // Each socket is set from its flag whatever it showed before, so this can be called again
        // at any time: on opening the panel and after each cell.
        for (int k = 1; const Flag fitted : cellsFitted) {
            panel.child("b", k++).gotoAndStop(panel.level().isSet(fitted) ? 2 : 1);
        }
    }

    static void fit(Content& panel, int cell) {
        Level& level = panel.level();
        const Flag* fitted = entryOf(panel, cellsFitted, cell - 1);
        // A cell number outside the list leaves here before a flag is set or an item is spent.
        if (fitted == nullptr) return;
        level.set(*fitted);
        level.spendPressedItem();
        bounce(panel, roomOf(panel).child("hh"));
        roomOf(panel).child("dd5").child("c", cell).gotoAndPlay(2);
        showCells(panel);
        // Until the fourth cell is in, the panel stays where it is and waits for another tap.
        // Whichever cell comes last sets the common flag, which opens the dot-keypad hotspot.
        if (!std::ranges::all_of(cellsFitted, [&](Flag fitted) { return level.isSet(fitted); })) return;
        level.set(&Vars::all_colours_hitted);
        // The bounce reaches settle after 300 + 100 + 200 = 600 ms, so this advance at 500 ms
        // comes first.
        panel.advanceAfter(500ms);
    }

    /// A housing that leaves the room meanwhile skips the rest of its bounce, and the gate still opens.
    static void bounce(Content& panel, Clip& housing) {
        // The housing belongs to the room and not to the panel, so it is held through a handle and
        // tested at each step. If it has gone, the next step is called at once, and the chain
        // still runs through to settle.
        const auto scaleTo = [&panel, housing = Handle(housing)](double scale, Time duration, Callback then) {
            if (!housing) {
                if (then) then();
                return;
            }
            panel.tween(*housing, duration, {.scale = scale, .easing = Easing::backOut}, std::move(then));
        };
        const auto settle = [&panel, housing = Handle(housing), scaleTo] {
            // The gate is opened only if the panel is standing still. After the last cell the
            // panel has already moved on, and opening the gate here would let taps in while it
            // plays.
            if (!panel.playing()) panel.level().openInputGate();
            if (housing) housing->setGlow(std::nullopt);
            scaleTo(1, 100ms, {});
        };
        panel.level().closeInputGate();
        housing.setGlow(Glow{.colour = 0xFFFF00, .alpha = 0.5, .blur = 3, .strength = 2});
        // The scale goes to 0.9, back to 1, to 0.9 again, and settle returns it to 1. The
        // callbacks copy scaleTo and settle because these locals are gone by the time the first
        // tween ends.
        scaleTo(0.9, 300ms, [=] { scaleTo(1, 100ms, [=] { scaleTo(0.9, 200ms, settle); }); });
    }
};

/// The handle `w1` only wiggles at the first three taps of a showing, and each wiggle leaves it a little
/// further out, so that the player sees it working loose.
struct StuckHandle {
    static constexpr double stepOut = 12;
    int count = 0;

    bool done(const Level& level) const { return level.isSet(&Vars::handle_taken); }

    void arm(Content& content) {
        Clip& handle = content.child("w1");
        // The resting height is read once, when the panel is armed. Each step is measured from it,
        // giving offsets of 12, 24 and 36, so a tap during an unfinished tween does not add to a
        // halfway position.
        const double rest = handle.position().y;
        content.onClick(handle, [this, &content, &handle, rest] {
            // The count goes up before the test, so taps 1 to 3 wiggle the handle and tap 4 takes
            // it.
            if (++count <= 3) {
                handle.gotoAndPlay(2);
                content.tween(handle, 400ms, {.y = rest - stepOut * count});
                return;
            }
            content.level().set(&Vars::handle_taken);
            content.level().take(handle, Item::handle);
            content.advance();
        });
    }
};

}  // namespace

// The hotspots bear the names of the close-ups bound below, dot-keypad and cabinet. The keypad
// opens once all four power cells are in and shuts when its code is solved; its run then plays the
// hatch dd5 and returns to the room.
void bindAirlock(Library& library) {
    bindRoom(
        library, "room_f4",
        {
            .hotspots =
                {
                    {.name = "dot-keypad",
                     .open = &Vars::all_colours_hitted,
                     .shut = &Vars::dots_used,
                     .look = {.stages = {&Vars::all_colours_hitted, &Vars::dots_used}},
                     .steps = {{2, WaitFor{&Vars::dots_used}},
                               {nextToLastFrame, Cue{{playInRoom("dd5"), refreshLook(1), returnToRoom}}}}},
                    {.name = "cabinet",
                     .shut = &Vars::green_taken,
                     .look = {{&Vars::handle_taken, &Vars::glass_clicked}, {{"sk1", &Vars::green_taken}}}},
                },
            .items = {{offer(Item::tablet, &Vars::tab_taken, "sk1")}},
        });
    bindDoor(library, "door5", &Vars::door_open5);
    // The lights are numbered from 1 in the order of cellsFitted, so door_light3 watches the third
    // flag, green_hitted.
    for (int k = 1; const Flag fitted : cellsFitted)
        library.bind<DoorLight>(numbered("door_light", k++), fitted);

    // The sockets are drawn on the same frame on which the panel is armed, so cells fitted in an
    // earlier showing are already in place.
    library.bind<Content>("cell_sockets", {
                                              {1, Cue{ColourSocketPanel::showCells}},
                                              {1, ColourSocketPanel{}},
                                              {nextToLastFrame, Cue{{refreshLook(1), offerHotspots}}},
                                          });

    // The code is five taps, m1, m8, m3, m5 and m2, and it needs dots_seen. Its solved flag is the
    // one that the hotspot's WaitFor on frame 2 is waiting for.
    library.bind<Content>("dot-keypad", {
                                            {1, SequenceLock{.answer = "m1m8m3m5m2",
                                                             .needs = &Vars::dots_seen,
                                                             .solved = &Vars::dots_used,
                                                             .onSolve = playHotspotsRun,
                                                             .sound = "numtext",
                                                             .look = playButton,
                                                             .forgets = Forgets::whenFull}},
                                        });

    // The handle comes off first, then the glass opens, and only then can the green cell be taken.
    // That cell is one of the four for the sockets, so the keypad cannot be reached without
    // finishing the cabinet.
    library.bind<Content>("cabinet", {
                                         {1, StuckHandle{}},
                                         {2, CoverClip{.open = &Vars::glass_clicked, .area = "w2"}},
                                         {"s1", offer(Item::greenCell, &Vars::green_taken, "sk1")},
                                     });
    library.bind<PlainAnimation>("stuck_handle");
}

}  // namespace sevenlock::level6
