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
struct Level5State : HotspotRecord {
    explicit Level5State(Storage& storage) : HotspotRecord(storage, "fulcroft", 7) {}

    // The hotspots of "main", "f1", "f2", "f3", "f7", "f8" and "f9". The shop gains 2, 3 and 4 in play.
    SAVED_LIST(MArr1, 7, {1, 5, 6, 7});
    SAVED_LIST(MArr2, 4, {1, 2, 3, 4});
    SAVED_LIST(MArr3, 3, {1, 2, 3});
    SAVED_LIST(MArr4, 4, {1, 2, 3, 4});
    SAVED_LIST(MArr5, 5, {1, 2, 3, 4, 5});
    SAVED_LIST(MArr6, 2, {1, 2});
    SAVED_LIST(MArr7, 3, {1, 2, 3});

    // Taken, in the order of the items.
    SAVED_FLAGS(red_taken);    ///< The ruby.
    SAVED_FLAGS(rose_taken);   ///< The quartz.
    SAVED_FLAGS(green_taken);  ///< The emerald.
    SAVED_FLAGS(cutter_taken);
    SAVED_FLAGS(pieace1_taken);  ///< The first tile.
    SAVED_FLAGS(pen_taken, card_taken);
    SAVED_FLAGS(pieace2_taken);  ///< The second tile.
    SAVED_FLAGS(zip_taken);      ///< The zip pull.
    SAVED_FLAGS(lesar_taken);
    SAVED_FLAGS(spray_taken);   ///< The capped can.
    SAVED_FLAGS(live_taken);    ///< The spray paint.
    SAVED_FLAGS(mobile_taken);  ///< The coin box.
    SAVED_FLAGS(dts1_taken);    ///< The hare.
    SAVED_FLAGS(dts2_taken);    ///< The fox.
    SAVED_FLAGS(dts3_taken);    ///< The cat.
    SAVED_FLAGS(dts4_taken);    ///< The owl.
    SAVED_FLAGS(ring_taken);
    SAVED_FLAGS(mond_taken);  ///< The diamond.
    SAVED_FLAGS(tab_taken, nife_taken, book_taken);
    SAVED_FLAGS(yellow_taken);  ///< The printing plate.
    SAVED_FLAGS(tsr1_taken);    ///< The pearl button.
    SAVED_FLAGS(tsr2_taken);    ///< The tracing.
    SAVED_FLAGS(note_taken);    ///< The wallet.
    SAVED_FLAGS(paper_taken);   ///< The music strip.
    SAVED_FLAGS(btt_taken);     ///< The brooch.
    SAVED_FLAGS(love1_taken);   ///< The heart.
    SAVED_FLAGS(tent_taken);    ///< The winding key.
    SAVED_FLAGS(std_taken);     ///< The star.
    SAVED_FLAGS(jump_taken);    ///< The moon.
    SAVED_FLAGS(kk_taken);      ///< The master key.

    // The three stones in their tray, and the two tiles in the mosaic.
    SAVED_FLAGS(red1_hitted, red2_hitted, red3_hitted, all_red, box1_hitted, box2_hitted);
    // The cutter: on the glass dome, then on the ring.
    SAVED_FLAGS(cutter_hitted, cutterfly_hitted);
    // Used, in the order of the items.
    SAVED_FLAGS(pen_hitted, zip_hitted);
    SAVED_FLAGS(lcd_hitted);  ///< The laser is in its stand, and has melted the ice.
    SAVED_FLAGS(spray_hitted);
    SAVED_FLAGS(coin_hitted);  ///< The coin out of the coin box has gone to the oracle.
    SAVED_FLAGS(fly_hitted);   ///< The diamond is set over the lantern.
    SAVED_FLAGS(tab_hitted, nife_hitted);
    SAVED_FLAGS(print_hitted);  ///< The printing plate is in the press.
    SAVED_FLAGS(paper_hitted);  ///< The music strip is in the music box.
    SAVED_FLAGS(yell_hitted);   ///< The winding key has wound the jewelled egg.
    // The guardians' heads.
    SAVED_FLAGS(head1_hitted, head2_hitted, head3_hitted, head4_hitted, all_head);
    // The exit panel: three jewels, the pearl button and the master key.
    SAVED_FLAGS(load1_hitted, load2_hitted, load3_hitted, all_load);
    SAVED_FLAGS(but_hitted);   ///< The pearl button is on the exit panel.
    SAVED_FLAGS(but1_hitted);  ///< The master key has turned in the exit panel: the escape.

    // Covers.
    SAVED_FLAGS(open1);   ///< The switch box's flap.
    SAVED_FLAGS(open2);   ///< The computer's.
    SAVED_FLAGS(open6);   ///< The capped can's.
    SAVED_FLAGS(open16);  ///< The guardians'.
    SAVED_FLAGS(open21);  ///< The curtain over the safe and the exit panel has parted.
    SAVED_FLAGS(open22);  ///< The safe's.
    SAVED_FLAGS(open23);  ///< The wallet's.
    SAVED_FLAGS(open29);  ///< The exit panel's.
    // The coin box.
    SAVED_FLAGS(open26);  ///< Its cover.
    SAVED_FLAGS(open27);  ///< Its lid has been tapped.
    SAVED_FLAGS(open28);  ///< Its lid is open, and the coin free.

    SAVED_FLAGS(open30);  ///< The escape has begun.
    // Never set. Six covers are therefore shut at every showing.
    SAVED_FLAGS(open3, open4, open5, open7, open8, open9, open10, open11, open12, open13, open14, open15,
                open17, open18, open19, open20, open24, open25);

    // Locks.
    SAVED_FLAGS(puzzlesolved1);   ///< The stone tray.
    SAVED_FLAGS(puzzlesolved2);   ///< The cable board.
    SAVED_FLAGS(puzzlesolved3);   ///< The swan.
    SAVED_FLAGS(puzzlesolved4);   ///< The hatch.
    SAVED_FLAGS(puzzlesolved5);   ///< The mosaic.
    SAVED_FLAGS(puzzlesolved6);   ///< The clocks.
    SAVED_FLAGS(puzzlesolved7);   ///< The locker.
    SAVED_FLAGS(puzzlesolved8);   ///< The bag.
    SAVED_FLAGS(puzzlesolved9);   ///< The casket.
    SAVED_FLAGS(puzzlesolved10);  ///< The path grid.
    SAVED_FLAGS(locks);           ///< The coin box's code.
    SAVED_FLAGS(over4);           ///< The computer's passwords.
    // Clues.
    SAVED_FLAGS(seen_1);  ///< The beads.
    SAVED_FLAGS(seen_2);  ///< The card.
    SAVED_FLAGS(seen_3);  ///< The pinboard.
    SAVED_FLAGS(seen_4);  ///< The clock shelf.
    SAVED_FLAGS(seen_5);  ///< The table of cuts.
    SAVED_FLAGS(seen_6);  ///< The brooch.
    SAVED_FLAGS(seen_7);  ///< The tracing.
    SAVED_FLAGS(seen_8);  ///< The peacock window.

    SAVED_NUMBER(total, Item::count, {Item::count, Item::count});
    SAVED_KEYS(unused({"s"}, 0));
    SAVED_KEYS(unused({"EntClip"}, false));
    SAVED_KEYS(transient({"ZoomClip"}));
};

using Vars = Level5State;

}  // namespace sevenlock::level5
