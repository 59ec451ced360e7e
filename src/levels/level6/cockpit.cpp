// The cockpit, where three machines must run before the engines start.

#include <algorithm>

#include "levels/level6/angle_dials.h"
#include "levels/level6/chip_board.h"
#include "levels/level6/gated_spot_container.h"
#include "levels/level6/rooms.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/tile_swap_puzzle.h"

namespace sevenlock::level6 {
namespace {

/// The selector `w2` steps through six leaves, and `ss` tries the one shown. The right one's frame holds the
/// tile board `cc`.
struct TileBoardGate {
    static constexpr int seedlingsLeaf = 4;

    // Arms the leaf selector, or on a later visit puts it straight on the right leaf. In that case
    // nothing is hooked, so the leaf can't be changed any more.
    static void arm(Content& gate) {
        Clip& selector = gate.child("w2");
        if (varsOf(gate).plant_clicked) {
            selector.gotoAndStop(seedlingsLeaf);
            return;
        }
        gate.onClick(selector, [&selector] { selector.nextFrame(); });
        gate.onClick(gate.child("ss"), [&gate] {
            Clip& selector = gate.child("w2");
            // A wrong leaf does nothing and keeps both hooks, so the player can step on and try
            // again.
            if (selector.currentFrame() != seedlingsLeaf) return;
            gate.unhook(selector);
            gate.unhook(gate.child("ss"));
            varsOf(gate).plant_clicked = true;
            // The tile board waits on its frame 1 for `plant_clicked`. Here it is sent on by hand,
            // so that it can open with the iris.
            selector.child("cc").gotoAndStop(2);
            selector.child("cc").irisIn(5, 500ms, Easing::strongOut);
        });
    }
};

/// The buttons `m1` and `m2` move the throttle `mm` back and forward.
void hookThrottle(Content& panel) {
    const auto hook = [&panel](std::string_view name, void (Clip::*step)()) {
        Clip& button = panel.child(name);
        // The handler outlives `hook`, so it holds its own copy of `step`.
        panel.onClick(button, [&panel, &button, step] {
            button.gotoAndPlay(2);
            (panel.child("mm").*step)();
        });
    };
    hook("m1", &Clip::prevFrame);
    hook("m2", &Clip::nextFrame);
}

/// Its fifth position starts the launch `ggs`. The gate stays closed until the final page opens it.
class LaunchThrottle : public LevelClip {
    void onFrame(int frame) override {
        // The trigger is the frame just before the label: with "s1" on frame 6, the fifth position
        // starts the launch.
        if (frame == resolve("s1") - 1) {
            // Closed before the run starts, so that a tap on `m1` or `m2` can't step the throttle
            // out of it.
            level().closeInputGate();
            leadsTo(level(), page::final);
            gotoAndPlay("s1");
            level().child("ggs").gotoAndPlay(2);
        } else if (frame == totalFrames()) {
            level().gotoAndStop(page::final);
        }
    }
};

/// A board is finished. If the other one is too the engines' lamp lights; if not, a message names it.
Step reportBoard(Flag otherBoard, int message) {
    // Hotspot 3 is the launch panel, whose look has a lamp for each board. It is refreshed in both
    // cases, but the message shows only while the other board is unfinished.
    const auto report = [=](Content& board) {
        refreshLook(3)(board);
        if (board.level().isSet(otherBoard)) return;
        Clip& messages = roomOf(board).child("msg");
        messages.gotoAndStop(message);
        messages.child("ss").gotoAndPlay(2);
    };
    // The report comes before the close, and the board's own flag is already set by the puzzle
    // that led to this frame.
    return {nextToLastFrame, Cue{{report, closeAtOnce}}};
}

// Asks for `taken`, not `fed`: the box shuts once it is empty, even if the chips are still in the
// strip.
bool allChipsTaken(const Level& level) {
    return std::ranges::all_of(chips, [&](const Chip& chip) { return level.isSet(chip.taken); });
}

}  // namespace

void bindCockpit(Library& library) {
    Content::Config chipBox{{1, CoverClip{.open = &Vars::box_clicked, .area = "w1"}}};
    StageMirror::Config chipBoxLook{.stages = {&Vars::box_clicked}};
    for (int k = 1; const Chip& chip : chips) {
        // The item number follows the chip's place in the table: chip 1 is `firstChip + 0` and
        // lies in `sk1`. `ChipBoard` counts the items the same way, so table and items must keep
        // one order.
        chipBox.emplace_back(2, offer(Item::firstChip + k - 1, chip.taken, numbered("sk", k)));
        chipBoxLook.details.push_back({numbered("sk", k++), chip.taken});
    }
    library.bind<Content>("chip-box", chipBox);

    const Condition boardsDone{&Vars::board_solved, &Vars::chip_complete};
    // The order of the hotspots is their numbering: the course is `m1` and the launch panel `m3`.
    // The `refreshLook(3)` calls here depend on it, so a new hotspot belongs at the end.
    bindRoom(
        library, "room_f5",
        {
            .hotspots =
                {
                    {.name = "course", .shut = &Vars::all_angles, .look = {.stages = {&Vars::all_angles}}},
                    {.name = "chip-box", .shut = allChipsTaken, .look = chipBoxLook},
                    {.name = "launch-panel",
                     .open = {boardsDone, &Vars::all_angles},
                     .shut = Flag(),
                     .look = {{boardsDone, &Vars::handle_hitted, &Vars::handle_clicked},
                              {{"air", &Vars::board_solved},
                               {"course", &Vars::all_angles},
                               {"computer", &Vars::chip_complete}}}},
                    {.name = "chip-board",
                     .open = &Vars::rack_clicked,
                     .shut = &Vars::chip_complete,
                     .look = {.stages = {&Vars::chip_complete}}},
                    {.name = "air", .shut = &Vars::board_solved, .look = {.stages = {&Vars::board_solved}}},
                },
            .items = {{offer(Item::cartridge, &Vars::cod_taken)}},
        });
    library.bind<PlainAnimation>("status_message1");
    library.bind<PlainAnimation>("status_message2");

    // The look refreshed is that of the launch panel, not of the course itself, because its
    // "course" lamp follows `all_angles`. The panel sets that flag before it plays towards this
    // cue.
    library.bind<Content>("course", angleDialPanel({playInRoom("mk"), refreshLook(3), closeAtOnce}));
    for (int k = 1; const Flag onMark : angleFlags) {
        library.bind<Content>(numbered("angle_dial", k), {{1, AngleDial{onMark}}});
        library.bind<StageMirror>(numbered("course_mark", k++), {.stages = {onMark}});
    }
    // Frame 2 records the very flag that frame 1 waits for, so the clip has to be sent to frame 2
    // from elsewhere the first time.
    library.bind<Content>("milky_way", {{1, WaitFor{&Vars::milkyway}}, {2, Cue{setFlag(&Vars::milkyway)}}});

    // Opening the rack sets the flag that opens the chip board's hotspot. The room doesn't watch
    // its flags, so the cue makes it hook its hotspots again.
    library.bind<Content>("chip_rack", {
                                           {1, CoverClip{.open = &Vars::rack_clicked, .area = "w1"}},
                                           {nextToLastFrame, Cue{offerHotspots}},
                                       });
    library.bind<Content>("chip-board", {{1, ChipBoard{}}, reportBoard(&Vars::board_solved, 2)});
    library.bind<BoardMirror>("board_chips");

    library.bind<Content>("air", {{1, CoverClip{.area = "w1"}}, {2, TileBoardGate{}}});
    // Each row starts as 2 3 1 and must read 1 2 3. Two swaps of neighbours do it: 2 1 3, then 1 2
    // 3. The two flags it needs belong to the vine and the reed in the garden bay.
    library.bind<Content>("tile_board",
                          {
                              {1, WaitFor{&Vars::plant_clicked}},
                              {2, TileSwapPuzzle{.startPieces = {2, 3, 1, 2, 3, 1},
                                                 .goal = {1, 2, 3, 1, 2, 3},
                                                 .partners = rowNeighbours(3),
                                                 .needs = {&Vars::plant_seen1, &Vars::plant_seen2},
                                                 .solved = &Vars::board_solved,
                                                 .glow = {.colour = 0xFFFF00, .blur = 4, .strength = 3}}},
                              reportBoard(&Vars::chip_complete, 1),
                          });

    // The throttle's buttons are hooked only on the last frame, after the handle is in place and
    // the cover `w2` is open.
    library.bind<Content>("launch-panel", {
                                              {1, accept(Item::handle, &Vars::handle_hitted)},
                                              {2, CoverClip{.open = &Vars::handle_clicked, .area = "w2"}},
                                              {lastFrameOfClip, Cue{hookThrottle}},
                                          });
    library.bind<LaunchThrottle>("throttle");
}

}  // namespace sevenlock::level6
