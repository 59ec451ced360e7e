#pragma once

#include "engine/hotspot_level.h"

namespace sevenlock::level2 {

/// The items, by their numbers in the strip.
struct Item {
    enum : int {
        pipe = 1,
        ball,
        envelope,
        slide,
        lockedCase,
        knife,
        redRoller,
        oilCan,
        greenRoller,
        blueRoller,
        yellowRoller,
        book,
        spanner,
        brassNut,
        steelNut,
        torch,
        meter,
        redWire,
        blackWire,
        tablet,
        card,
        hammer,
        crank,
        count = crank
    };
};

/// Level 2's state record.
struct MyVar8 : HotspotRecord {
    explicit MyVar8(Storage& storage) : HotspotRecord(storage, "tolquin", 10) {}

    // The hotspots of "main", "f1" and "f2".
    SAVED_LIST(MArr1, 5, {1, 2, 3, 4, 5});
    SAVED_LIST(MArr2, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SAVED_LIST(MArr3, 5, {1, 2, 3, 4, 5});

    // Taken, in the order of the items.
    SAVED_FLAGS(pipe_taken, boll_taken, paper_taken, paper1_taken, dts_taken, nife_taken, roll1_taken,
                red_taken, roll2_taken, roll3_taken, roll4_taken, book_taken, try_taken, g1_taken, g2_taken,
                torch_taken, meter_taken, wire_taken, wire1_taken, tab_taken, card_taken, hammer_taken,
                strong_taken);

    // Used: the pipe, ball, slide, knife, book, torch, tablet, hammer and crank.
    SAVED_FLAGS(pipe_hitted, boll_hitted, paper_hitted, nife_hitted, jet_hitted, torch_hitted, tab_hitted,
                hammer_hitted, mix_hitted);
    // The four rollers in the press.
    SAVED_FLAGS(roll1_hitted, roll2_hitted, roll3_hitted, roll4_hitted, all_roll);
    // The two nuts on their seats, then oil in the sixteen cups.
    SAVED_FLAGS(nut1_hitted, nut2_hitted, rank1_hitted, rank2_hitted, rank3_hitted, rank4_hitted,
                rank5_hitted, rank6_hitted, rank7_hitted, rank8_hitted, rank9_hitted, rank10_hitted,
                rank11_hitted, rank12_hitted, rank13_hitted, rank14_hitted, rank15_hitted, rank16_hitted,
                all_hitted);
    // The spanner: on the brass nut, then on the two bolts of the tablet's dock.
    SAVED_FLAGS(trying_hitted, done1_hitted, done2_hitted, wel_done);
    // The meter and its two wires.
    SAVED_FLAGS(yellow_hitted, run_hitted, run1_hitted);

    // Covers; `open10` is the exit, once the escape has begun.
    SAVED_FLAGS(open1, open2, open3, open4, open5, open6, open7, open8, open9, open10);
    // Locks: three dials, flasks, needles, two buttons, five dials, colour tiles.
    SAVED_FLAGS(puzzlesolved1, puzzlesolved2, puzzlesolved3, puzzlesolved4, puzzlesolved5, puzzlesolved6);
    // Clues: the flasks and the punched card.
    SAVED_FLAGS(seen_1, seen_2);

    SAVED_NUMBER(total, Item::count, {Item::count, Item::count});
    SAVED_KEYS(unused({"s"}, 0));
    SAVED_KEYS(unused({"EntClip"}, false));
    SAVED_KEYS(transient({"ZoomClip"}));
};

using Vars = MyVar8;

}  // namespace sevenlock::level2
