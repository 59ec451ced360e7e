#pragma once

#include "engine/hotspot_level.h"

namespace sevenlock::level4 {

/// The items, by their numbers in the strip.
struct Item {
    enum : int {
        bowl = 1,
        pen,
        wrench,
        button,
        screwdriver,
        bottle,
        paper,
        rod,
        book,
        gear,
        bob,
        ironKey,
        funnel,
        can,
        silverKey,
        lens,
        roller,
        pendulum,
        brassKey,
        count = brassKey
    };
};

/// Level 4's state record.
struct MyVar10 : HotspotRecord {
    explicit MyVar10(Storage& storage) : HotspotRecord(storage, "wemby", 11) {}

    // The hotspots of "main", "f1", "f2", "f7" and "f8".
    SAVED_LIST(MArr1, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    SAVED_LIST(MArr2, 1, {1});
    SAVED_LIST(MArr3, 4, {1, 2, 3, 4});
    SAVED_LIST(MArr4, 3, {1, 2, 3});
    SAVED_LIST(MArr6, 3, {1, 2, 3});

    // Taken, in the order of the items.
    SAVED_FLAGS(bowl1_taken, pen_taken, tool_taken, button_taken, dry_taken, bot_taken, paper_taken,
                stick_taken, book_taken, gear_taken, cut_taken, key_taken, funal_taken, kan_taken, key1_taken,
                lence_taken, rol_taken, std_taken, key3_taken);

    // Used: the bowl, pen, wrench, button, rod, gear, iron key, funnel, can, silver key, lens, roller,
    // pendulum and brass key.
    SAVED_FLAGS(bowl_hitted, pen_hitted, tool_hitted, cc_hitted, std_hitted, gear_hitted, key_hitted,
                funal_hitted, kan_hitted, key1_hitted, lence_hitted, rol_hitted, pend_hitted, key3_hitted);
    // The four screws, and the four tubes.
    SAVED_FLAGS(src1_hitted, src2_hitted, src3_hitted, src4_hitted, gan1_hitted, gan2_hitted, gan3_hitted,
                gan4_hitted);
    // The furnace's button has been pressed, so the boiler has steam.
    SAVED_FLAGS(bal2_hitted);

    // Covers: of the bottle, the paper, the ball run, the rod, the book's crate, and the book itself.
    SAVED_FLAGS(open1, open2, open3, open4, open5, open12);
    // Clues: the ball has rolled; the cuckoo lever is pulled, and its clocks are out; the two lamps were lit.
    SAVED_FLAGS(open6, open7, open8, open15, open16);
    // The engine: its hatch is open, it is cranked, it runs.
    SAVED_FLAGS(open10, open17, open11);
    // The winch's lever is thrown, and the gate has begun to rise.
    SAVED_FLAGS(open9, open13);
    // Locks: cuckoo, lamps, gauges, tubes, towers, sliding tiles, stars, maze, grid, emblems.
    SAVED_FLAGS(puzzlesolved1, puzzlesolved2, puzzlesolved3, puzzlesolved4, puzzlesolved5, puzzlesolved6,
                puzzlesolved7, puzzlesolved8, puzzlesolved9, puzzlesolved10);

    // Only saved.
    SAVED_LIST(MArr5, 3, {1, 2, 3});
    SAVED_LIST(MArr7, 1, {1});
    SAVED_KEYS(unused({"bowl_taken", "round_taken", "open14", "steel_hitted", "ball_hitted", "EntClip"},
                      false));
};

using Vars = MyVar10;

}  // namespace sevenlock::level4
