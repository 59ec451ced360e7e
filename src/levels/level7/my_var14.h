#pragma once

#include "engine/hotspot_level.h"

namespace sevenlock::level7 {

/// The items, by their numbers in the strip.
struct Item {
    enum : int {
        knob = 1,
        spanner,
        haft,
        lever,
        gasKey,
        wheel,
        strongbox,
        bullet,
        blowtorch,
        grip,
        cutter,
        silverKey,
        icePick,
        axeHead,
        axe,
        clockKey,
        coin,
        yellowRope,
        redRope,
        greenGlass,
        blueGlass,
        blade,
        magnet,
        lighter,
        bulb,
        weight,
        knife,
        phone,
        card,
        redKey,
        count = redKey
    };
};

/// Level 7's state record.
struct MyVar14 : HotspotRecord {
    explicit MyVar14(Storage& storage) : HotspotRecord(storage, "quessbury", 5) {}

    // The hotspots of "main" (whose second joins in play), "f1", "f2", "f3", "f7", "f8" and "f9".
    SAVED_LIST(MArr1, 5, {1, 3, 4, 5});
    SAVED_LIST(MArr2, 3, {1, 2, 3});
    SAVED_LIST(MArr3, 3, {1, 2, 3});
    SAVED_LIST(MArr4, 3, {1, 2, 3});
    SAVED_LIST(MArr5, 3, {1, 2, 3});
    SAVED_LIST(MArr6, 2, {1, 2});
    SAVED_LIST(MArr7, 5, {1, 2, 3, 4, 5});

    // Taken, in the order of the items; `box_taken` is the second knob.
    SAVED_FLAGS(gan_taken, box_taken, span_taken, wood_taken, liver_taken, wg_taken, ddd_taken, fff_taken,
                yellow_taken, hany_taken, cutter_taken, cute_taken, pin_taken, ksr_taken, axe_taken,
                key11_taken, coin_taken, roap_taken, roap2_taken, glass_taken, glass2_taken, boss_taken,
                miss_taken, ss_taken, pina_taken, live_taken, fla_taken, phone_taken, car_taken, dass_taken);
    // Used, in the same order. The knob serves twice, the coin on the bench and then on the cutter.
    SAVED_FLAGS(gan_hitted, box_hitted, span_hitted, dear_hitted, liver_hitted, wd_hitted, bro_hitted,
                broom_hitted, fire_hitted, but_hitted, key_hitted, kr_hitted, low_hitted, axe_hitted,
                button1_hitted, coin_hitted, van_hitted, tan_hitted, love_hitted, heative_hitted, led_hitted,
                pad_hitted, nife_hitted, god_hitted);
    // The four parts of the gate's counterweights.
    SAVED_FLAGS(fm1_hitted, fm2_hitted, fm3_hitted, fm4_hitted);
    // The three bullets: found, held and placed.
    SAVED_FLAGS(bullet1_taken, bullet2_taken, bullet3_taken, bullet1_hitted, bullet2_hitted, bullet3_hitted);
    SAVED_NUMBER(bulletCount, 0, {0, 3});

    // Covers, switches and animations that play once.
    SAVED_FLAGS(open1, open2, open3, open7, open8, open9, open10, open11, open12, open15, open17, open18,
                open19, open21, open23, open24, open26, open27);
    // Locks: slider, cupboard, domino, handles, hands, clocks, battery, and the winning call.
    SAVED_FLAGS(puzzlesolved1, puzzlesolved2, puzzlesolved3, puzzlesolved4, puzzlesolved5, puzzlesolved6,
                puzzlesolved7, puzzlesolved8);
    // Clues: the slate and the rescue card.
    SAVED_FLAGS(seen_1, seen_2);

    SAVED_KEYS(unused({"open4", "open5", "open6", "open13", "open14", "open16", "open20", "open22", "open25",
                       "bass_taken", "DragClip", "downPressed"},
                      false));
    SAVED_KEYS(unused({"cframe", "bgf", "panelFrame"}, 1));
    SAVED_KEYS(unused({"s"}, 0));
    SAVED_KEYS(transient({"ZoomClip"}));
};

using Vars = MyVar14;

}  // namespace sevenlock::level7
