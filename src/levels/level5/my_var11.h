#pragma once

#include "engine/hotspot_level.h"

namespace sevenlock::level5 {

/// The items, by their numbers in the strip.
struct Item {
    enum : int {
        ruby = 1,
        quartz,
        emerald,
        cutter,
        firstTile,
        pen,
        card,
        secondTile,
        zipPull,
        laser,
        cappedCan,
        sprayPaint,
        coinBox,
        hare,
        fox,
        cat,
        owl,
        ring,
        diamond,
        tablet,
        knife,
        book,
        printingPlate,
        pearlButton,
        tracing,
        wallet,
        musicStrip,
        brooch,
        heart,
        windingKey,
        star,
        moon,
        masterKey,
        count = masterKey
    };
};

/// Level 5's state record.
struct MyVar11 : HotspotRecord {
    explicit MyVar11(Storage& storage) : HotspotRecord(storage, "fulcroft", 7) {}

    // The hotspots of "main", "f1", "f2", "f3", "f7", "f8" and "f9". The shop gains 2, 3 and 4 in play.
    SAVED_LIST(MArr1, 7, {1, 5, 6, 7});
    SAVED_LIST(MArr2, 4, {1, 2, 3, 4});
    SAVED_LIST(MArr3, 3, {1, 2, 3});
    SAVED_LIST(MArr4, 4, {1, 2, 3, 4});
    SAVED_LIST(MArr5, 5, {1, 2, 3, 4, 5});
    SAVED_LIST(MArr6, 2, {1, 2});
    SAVED_LIST(MArr7, 3, {1, 2, 3});

    // Taken, in the order of the items.
    SAVED_FLAGS(red_taken, rose_taken, green_taken, cutter_taken, pieace1_taken, pen_taken, card_taken,
                pieace2_taken, zip_taken, lesar_taken, spray_taken, live_taken, mobile_taken, dts1_taken,
                dts2_taken, dts3_taken, dts4_taken, ring_taken, mond_taken, tab_taken, nife_taken, book_taken,
                yellow_taken, tsr1_taken, tsr2_taken, note_taken, paper_taken, btt_taken, love1_taken,
                tent_taken, std_taken, jump_taken, kk_taken);

    // The three stones in their tray, and the two tiles in the mosaic.
    SAVED_FLAGS(red1_hitted, red2_hitted, red3_hitted, all_red, box1_hitted, box2_hitted);
    // The cutter: on the glass dome, then on the ring.
    SAVED_FLAGS(cutter_hitted, cutterfly_hitted);
    // Used: the pen, zip pull, laser, paint, coin, diamond, tablet, knife, plate, music strip and winding
    // key.
    SAVED_FLAGS(pen_hitted, zip_hitted, lcd_hitted, spray_hitted, coin_hitted, fly_hitted, tab_hitted,
                nife_hitted, print_hitted, paper_hitted, yell_hitted);
    // The guardians' heads.
    SAVED_FLAGS(head1_hitted, head2_hitted, head3_hitted, head4_hitted, all_head);
    // The exit panel: three jewels, the pearl button and the master key.
    SAVED_FLAGS(load1_hitted, load2_hitted, load3_hitted, all_load, but_hitted, but1_hitted);

    // Covers: the switch box, computer, can, guardians, curtain, safe, wallet and exit panel.
    SAVED_FLAGS(open1, open2, open6, open16, open21, open22, open23, open29);
    // The coin box: its cover, its lid tapped, its lid open. Then the escape, once it has begun.
    SAVED_FLAGS(open26, open27, open28, open30);
    // Never set. Six covers are therefore shut at every showing.
    SAVED_FLAGS(open3, open4, open5, open7, open8, open9, open10, open11, open12, open13, open14, open15,
                open17, open18, open19, open20, open24, open25);

    // Locks: stone tray, cable board, swan, hatch, mosaic, clocks, locker, bag, casket, path grid.
    SAVED_FLAGS(puzzlesolved1, puzzlesolved2, puzzlesolved3, puzzlesolved4, puzzlesolved5, puzzlesolved6,
                puzzlesolved7, puzzlesolved8, puzzlesolved9, puzzlesolved10);
    // The coin box's code and the computer's passwords.
    SAVED_FLAGS(locks, over4);
    // Clues: beads, card, pinboard, clocks, table of cuts, brooch, tracing, window.
    SAVED_FLAGS(seen_1, seen_2, seen_3, seen_4, seen_5, seen_6, seen_7, seen_8);

    SAVED_NUMBER(total, Item::count, {Item::count, Item::count});
    SAVED_KEYS(unused({"s"}, 0));
    SAVED_KEYS(unused({"EntClip"}, false));
    SAVED_KEYS(transient({"ZoomClip"}));
};

using Vars = MyVar11;

}  // namespace sevenlock::level5
