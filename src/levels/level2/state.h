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
struct Level2State : HotspotRecord {
    explicit Level2State(Storage& storage) : HotspotRecord(storage, "tolquin", 10) {}

    // The hotspots of "main", "f1" and "f2".
    SAVED_LIST(MArr1, 5, {1, 2, 3, 4, 5});
    SAVED_LIST(MArr2, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SAVED_LIST(MArr3, 5, {1, 2, 3, 4, 5});

    // Taken, in the order of the items.
    SAVED_FLAGS(pipe_taken, boll_taken);
    SAVED_FLAGS(paper_taken);   ///< The envelope.
    SAVED_FLAGS(paper1_taken);  ///< The slide, out of the envelope.
    SAVED_FLAGS(dts_taken);     ///< The locked case, behind the three dials.
    SAVED_FLAGS(nife_taken);
    SAVED_FLAGS(roll1_taken);  ///< The red roller.
    SAVED_FLAGS(red_taken);    ///< The oil can, from its shelf.
    SAVED_FLAGS(roll2_taken);  ///< The green roller.
    SAVED_FLAGS(roll3_taken);  ///< The blue roller.
    SAVED_FLAGS(roll4_taken);  ///< The yellow roller.
    SAVED_FLAGS(book_taken);
    SAVED_FLAGS(try_taken);  ///< The spanner, out of the locked case.
    SAVED_FLAGS(g1_taken);   ///< The brass nut.
    SAVED_FLAGS(g2_taken);   ///< The steel nut.
    SAVED_FLAGS(torch_taken, meter_taken);
    SAVED_FLAGS(wire_taken);   ///< The red wire.
    SAVED_FLAGS(wire1_taken);  ///< The black wire.
    SAVED_FLAGS(tab_taken, card_taken, hammer_taken);
    SAVED_FLAGS(strong_taken);  ///< The crank, behind what the hammer breaks.

    // Used, in the order of the items.
    SAVED_FLAGS(pipe_hitted, boll_hitted);
    SAVED_FLAGS(paper_hitted);  ///< The slide is in the projector.
    SAVED_FLAGS(nife_hitted);
    SAVED_FLAGS(jet_hitted);  ///< The book has opened the locked case.
    SAVED_FLAGS(torch_hitted, tab_hitted, hammer_hitted);
    SAVED_FLAGS(mix_hitted);  ///< The crank is in the final mechanism, and turns the gate open.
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
    SAVED_FLAGS(yellow_hitted);  ///< The meter is in its device.
    SAVED_FLAGS(run_hitted);     ///< The red wire is in.
    SAVED_FLAGS(run1_hitted);    ///< The black wire is in.

    // Covers.
    SAVED_FLAGS(open1);   ///< Of the envelope.
    SAVED_FLAGS(open2);   ///< Of the three dials.
    SAVED_FLAGS(open3);   ///< Of the flasks.
    SAVED_FLAGS(open4);   ///< Of the nut seats by the oil cups.
    SAVED_FLAGS(open5);   ///< Of the colour tiles.
    SAVED_FLAGS(open6);   ///< The guard of the roller press.
    SAVED_FLAGS(open7);   ///< Of the needles.
    SAVED_FLAGS(open8);   ///< Of the five dials.
    SAVED_FLAGS(open9);   ///< Of the final mechanism.
    SAVED_FLAGS(open10);  ///< The escape has begun.
    // Locks.
    SAVED_FLAGS(puzzlesolved1);  ///< The three dials.
    SAVED_FLAGS(puzzlesolved2);  ///< The flasks.
    SAVED_FLAGS(puzzlesolved3);  ///< The needles.
    SAVED_FLAGS(puzzlesolved4);  ///< The two buttons.
    SAVED_FLAGS(puzzlesolved5);  ///< The five dials.
    SAVED_FLAGS(puzzlesolved6);  ///< The colour tiles.
    // Clues.
    SAVED_FLAGS(seen_1);  ///< The flasks' clue.
    SAVED_FLAGS(seen_2);  ///< The punched card.

    SAVED_NUMBER(total, Item::count, {Item::count, Item::count});
    SAVED_KEYS(unused({"s"}, 0));
    SAVED_KEYS(unused({"EntClip"}, false));
    SAVED_KEYS(transient({"ZoomClip"}));
};

using Vars = Level2State;

}  // namespace sevenlock::level2
