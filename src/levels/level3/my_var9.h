#pragma once

#include "engine/hotspot_level.h"

namespace sevenlock::level3 {

/// The items, by their numbers in the strip.
struct Item {
    enum : int {
        leaflet = 1,
        funnel,
        jug,
        spanner,
        hammer,
        tin,
        crank,
        casket,
        brassKey,
        saw,
        crowbar,
        screwdriver,
        pliers,
        rocket,
        winder,
        blueprint,
        fuse,
        coin,
        cog,
        magnet,
        egg,
        valveWheel,
        starToken,
        moonToken,
        marble,
        doorKey,
        count = doorKey
    };
};

/// Level 3's state record. The numbers in its flags are not those of the items: the rooms pair them up.
struct MyVar9 : HotspotRecord {
    static constexpr int lastSlot = 34;

    explicit MyVar9(Storage& storage) : HotspotRecord(storage, "dravelot", 11, lastSlot) {}

    // The hotspots of "main", "f1" and "f2". The screwdriver adds 10 to the second list.
    SAVED_LIST(MArr1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SAVED_LIST(MArr2, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11});
    SAVED_LIST(MArr3, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

    // Single items taken and used.
    SAVED_FLAGS(A1_taken, A2_taken, A3_taken, A4_taken, A5_taken, A6_taken, A7_taken, A8_taken, A9_taken,
                A10_taken, A11_taken, A12_taken, A13_taken, A14_taken, A15_taken, A16_taken, A17_taken,
                A18_taken, A19_taken, A20_taken, A21_taken, A22_taken, A23_taken, A24_taken, A25_taken);
    SAVED_FLAGS(A1_hitted, A2_hitted, A3_hitted, A4_hitted, A5_hitted, A6_hitted, A7_hitted, A8_hitted,
                A9_hitted, A10_hitted, A11_hitted, A12_hitted, A13_hitted, A14_hitted, A15_hitted, A16_hitted,
                A17_hitted, A18_hitted, A19_hitted, A20_hitted, A21_hitted, A22_hitted);

    // The stacked items: how many parts are held, and which have been taken and placed.
    SAVED_NUMBER(spanCount, 0, {0, 3});
    SAVED_FLAGS(span1_taken, span2_taken, span3_taken, span1_hitted, span2_hitted, span3_hitted, All_span);
    SAVED_NUMBER(rocketCount, 0, {0, 4});
    SAVED_FLAGS(rocket1_taken, rocket2_taken, rocket3_taken, rocket4_taken, rocket1_hitted, rocket2_hitted,
                rocket3_hitted, rocket4_hitted);
    SAVED_NUMBER(redCount, 0, {0, 2});
    SAVED_FLAGS(red1_taken, red2_taken, red1_hitted, red2_hitted);

    // Covers opened and clues seen; `open22` is the escape, once it has begun.
    SAVED_FLAGS(open1, open2, open3, open4, open5, open6, open7, open8, open9, open10, open11, open12, open13,
                open14, open15, open16, open17, open18, open19, open20, open21, open22, open23);
    SAVED_FLAGS(puzzlesolved1, puzzlesolved2, puzzlesolved3, puzzlesolved4, puzzlesolved5, puzzlesolved6,
                puzzlesolved7, puzzlesolved8, puzzlesolved9, puzzlesolved10, puzzlesolved11, puzzlesolved12,
                puzzlesolved13, puzzlesolved14, puzzlesolved15, puzzlesolved16, puzzlesolved17);

    SAVED_NUMBER(total, Item::count, {Item::count, Item::count});
    /// The items that can be examined. Only saved.
    SAVED_LIST(InwArr, Item::count, {Item::leaflet, Item::tin, Item::casket, Item::blueprint, Item::egg});
    SAVED_KEYS(unused({"INVCount"}, 100));
    SAVED_KEYS(unused({"ShotClip"}, false));
    SAVED_KEYS(unused({"EntClip"}, false));
    SAVED_KEYS(transient({"ZoomClip"}));
};

using Vars = MyVar9;

}  // namespace sevenlock::level3
