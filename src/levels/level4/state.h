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
struct Level4State : HotspotRecord {
    explicit Level4State(Storage& storage) : HotspotRecord(storage, "wemby", 11) {}

    // The hotspots of "main", "f1", "f2", "f7" and "f8".
    SAVED_LIST(MArr1, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    SAVED_LIST(MArr2, 1, {1});
    SAVED_LIST(MArr3, 4, {1, 2, 3, 4});
    SAVED_LIST(MArr4, 3, {1, 2, 3});
    SAVED_LIST(MArr6, 3, {1, 2, 3});

    // Taken, in the order of the items.
    SAVED_FLAGS(bowl1_taken, pen_taken);
    SAVED_FLAGS(tool_taken);  ///< The wrench, from the white case with the drop.
    SAVED_FLAGS(button_taken);
    SAVED_FLAGS(dry_taken);  ///< The screwdriver, from the stool.
    SAVED_FLAGS(bot_taken, paper_taken);
    SAVED_FLAGS(stick_taken);  ///< The rod, from the locker.
    SAVED_FLAGS(book_taken, gear_taken);
    SAVED_FLAGS(cut_taken);  ///< The pendulum bob, from the blue trunk.
    SAVED_FLAGS(key_taken);  ///< The iron key, from the vent.
    SAVED_FLAGS(funal_taken, kan_taken);
    SAVED_FLAGS(key1_taken);  ///< The silver key, at the end of the maze.
    SAVED_FLAGS(lence_taken, rol_taken);
    SAVED_FLAGS(std_taken);   ///< The pendulum, once the rod is on the bob.
    SAVED_FLAGS(key3_taken);  ///< The brass key, hanging inside the trapdoor.

    // Used, in the order of the items.
    SAVED_FLAGS(bowl_hitted, pen_hitted);
    SAVED_FLAGS(tool_hitted);  ///< The wrench has turned the boiler's nut.
    SAVED_FLAGS(cc_hitted);    ///< The red button is on the furnace.
    SAVED_FLAGS(std_hitted);   ///< The rod is on the bob.
    SAVED_FLAGS(gear_hitted);
    SAVED_FLAGS(key_hitted);  ///< The iron key has opened the trapdoor.
    SAVED_FLAGS(funal_hitted, kan_hitted);
    SAVED_FLAGS(key1_hitted);  ///< The silver key has opened the steel safe.
    SAVED_FLAGS(lence_hitted, rol_hitted);
    SAVED_FLAGS(pend_hitted);  ///< The pendulum hangs in the hall's tall clock.
    SAVED_FLAGS(key3_hitted);  ///< The brass key has unlocked the bars over the winch.
    // The four screws of the vent, and the four tubes that the bottle fills.
    SAVED_FLAGS(src1_hitted, src2_hitted, src3_hitted, src4_hitted, gan1_hitted, gan2_hitted, gan3_hitted,
                gan4_hitted);
    SAVED_FLAGS(bal2_hitted);  ///< The furnace's button has been pressed, so the boiler has steam.

    // Covers.
    SAVED_FLAGS(open1);   ///< The little cupboard, with the bottle.
    SAVED_FLAGS(open2);   ///< The box marked Letters, with the paper.
    SAVED_FLAGS(open3);   ///< The red cabinet, with the ball.
    SAVED_FLAGS(open4);   ///< The red locker, with the rod.
    SAVED_FLAGS(open5);   ///< The chest, with the book.
    SAVED_FLAGS(open12);  ///< The book.
    // Clues.
    SAVED_FLAGS(open6);   ///< The ball has rolled: the emblems' clue.
    SAVED_FLAGS(open7);   ///< The cuckoo lever is pulled.
    SAVED_FLAGS(open8);   ///< And its four clocks are out: the cuckoo lock's clue.
    SAVED_FLAGS(open15);  ///< The lamp room's first switch: the lantern's clue.
    SAVED_FLAGS(open16);  ///< The lamp room's second switch.
    // The engine.
    SAVED_FLAGS(open10);  ///< Its hatch is open.
    SAVED_FLAGS(open17);  ///< It is cranked.
    SAVED_FLAGS(open11);  ///< It runs.
    // The way out.
    SAVED_FLAGS(open9);   ///< The winch's lever is thrown.
    SAVED_FLAGS(open13);  ///< The gate has begun to rise.
    // Locks.
    SAVED_FLAGS(puzzlesolved1);   ///< The cuckoo.
    SAVED_FLAGS(puzzlesolved2);   ///< The lamps.
    SAVED_FLAGS(puzzlesolved3);   ///< The gauges.
    SAVED_FLAGS(puzzlesolved4);   ///< The tubes.
    SAVED_FLAGS(puzzlesolved5);   ///< The towers.
    SAVED_FLAGS(puzzlesolved6);   ///< The sliding tiles.
    SAVED_FLAGS(puzzlesolved7);   ///< The stars.
    SAVED_FLAGS(puzzlesolved8);   ///< The maze.
    SAVED_FLAGS(puzzlesolved9);   ///< The grid.
    SAVED_FLAGS(puzzlesolved10);  ///< The emblems.

    // Only saved.
    SAVED_LIST(MArr5, 3, {1, 2, 3});
    SAVED_LIST(MArr7, 1, {1});
    SAVED_KEYS(unused({"bowl_taken", "round_taken", "open14", "steel_hitted", "ball_hitted", "EntClip"},
                      false));
};

using Vars = Level4State;

}  // namespace sevenlock::level4
