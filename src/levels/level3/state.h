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
struct Level3State : HotspotRecord {
    static constexpr int lastSlot = 34;

    explicit Level3State(Storage& storage) : HotspotRecord(storage, "dravelot", 11, lastSlot) {}

    // The hotspots of "main", "f1" and "f2". The screwdriver adds 10 to the second list.
    SAVED_LIST(MArr1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SAVED_LIST(MArr2, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11});
    SAVED_LIST(MArr3, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

    // Single items taken.
    SAVED_FLAGS(A1_taken);   ///< The leaflet, from the jack-in-the-box.
    SAVED_FLAGS(A2_taken);   ///< The funnel, from the trunk.
    SAVED_FLAGS(A3_taken);   ///< The jug.
    SAVED_FLAGS(A4_taken);   ///< The hammer, from the nesting dolls.
    SAVED_FLAGS(A5_taken);   ///< The tin, from the glass pig.
    SAVED_FLAGS(A6_taken);   ///< The crank, from the strongbox.
    SAVED_FLAGS(A7_taken);   ///< The casket, from the barrel organ.
    SAVED_FLAGS(A8_taken);   ///< The brass key, from the barrel organ.
    SAVED_FLAGS(A9_taken);   ///< The saw, from the doll's house.
    SAVED_FLAGS(A10_taken);  ///< The crowbar, out of the casket.
    SAVED_FLAGS(A11_taken);  ///< The screwdriver, from the crate.
    SAVED_FLAGS(A12_taken);  ///< The pliers, from the pegboard.
    SAVED_FLAGS(A13_taken);  ///< The winder, from the wall safe.
    SAVED_FLAGS(A14_taken);  ///< The blueprint, from the satchel.
    SAVED_FLAGS(A15_taken);  ///< The fuse, from the shape sorter.
    SAVED_FLAGS(A16_taken);  ///< The coin, from the robot.
    SAVED_FLAGS(A17_taken);  ///< The cog, from the penny machine.
    SAVED_FLAGS(A18_taken);  ///< The magnet, from the gears.
    SAVED_FLAGS(A19_taken);  ///< The clockwork egg, from the jar.
    SAVED_FLAGS(A20_taken);  ///< The valve wheel, out of the egg.
    SAVED_FLAGS(A21_taken);  ///< The star token, from the toy chest.
    SAVED_FLAGS(A22_taken);  ///< The moon token, from the fairground booth.
    SAVED_FLAGS(A23_taken);  ///< Only saved.
    SAVED_FLAGS(A24_taken);  ///< The door key, from the boiler.
    SAVED_FLAGS(A25_taken);  ///< Only saved.
    // Single items used.
    SAVED_FLAGS(A1_hitted);   ///< The funnel is in the duck's tank.
    SAVED_FLAGS(A2_hitted);   ///< The jug has filled the duck's tank.
    SAVED_FLAGS(A3_hitted);   ///< The hammer has broken the glass pig.
    SAVED_FLAGS(A4_hitted);   ///< The crank is on the barrel organ.
    SAVED_FLAGS(A5_hitted);   ///< The brass key is in the doll's house.
    SAVED_FLAGS(A6_hitted);   ///< The saw is at the log.
    SAVED_FLAGS(A7_hitted);   ///< The crowbar has prised the crate open.
    SAVED_FLAGS(A8_hitted);   ///< The screwdriver has taken the steel panel off the wall safe.
    SAVED_FLAGS(A9_hitted);   ///< The pliers have cut the firework cage's wire.
    SAVED_FLAGS(A10_hitted);  ///< The fuse is in the robot.
    SAVED_FLAGS(A11_hitted);  ///< Only saved.
    SAVED_FLAGS(A12_hitted);  ///< The coin is in the penny machine.
    SAVED_FLAGS(A13_hitted);  ///< The cog is between the two wheels.
    SAVED_FLAGS(A14_hitted);  ///< The magnet has fished the egg out of the jar.
    SAVED_FLAGS(A15_hitted);  ///< The winder has wound the egg.
    SAVED_FLAGS(A16_hitted);  ///< The valve wheel is on the boiler.
    SAVED_FLAGS(A17_hitted);  ///< The star token is in its door of the sky box.
    SAVED_FLAGS(A18_hitted);  ///< The moon token is in its door of the sky box.
    SAVED_FLAGS(A19_hitted);  ///< A marble is in the bear's run.
    SAVED_FLAGS(A20_hitted);  ///< Only saved.
    SAVED_FLAGS(A21_hitted);  ///< The door key has unlocked the door to the roof.
    SAVED_FLAGS(A22_hitted);  ///< A marble is in the rabbit's run.

    // The stacked items: how many parts are held, and which have been taken and placed.
    SAVED_NUMBER(spanCount, 0, {0, 3});
    SAVED_FLAGS(span1_taken, span2_taken, span3_taken, span1_hitted, span2_hitted, span3_hitted, All_span);
    SAVED_NUMBER(rocketCount, 0, {0, 4});
    SAVED_FLAGS(rocket1_taken, rocket2_taken, rocket3_taken, rocket4_taken, rocket1_hitted, rocket2_hitted,
                rocket3_hitted, rocket4_hitted);
    SAVED_NUMBER(redCount, 0, {0, 2});
    SAVED_FLAGS(red1_taken, red2_taken, red1_hitted, red2_hitted);

    // Covers opened and clues seen.
    SAVED_FLAGS(open1);   ///< The jack-in-the-box's lid.
    SAVED_FLAGS(open2);   ///< The leaflet is open: the attic hatch's clue.
    SAVED_FLAGS(open3);   ///< The trunk's lid.
    SAVED_FLAGS(open4);   ///< The cork of the duck's tank.
    SAVED_FLAGS(open5);   ///< The drum's lid.
    SAVED_FLAGS(open6);   ///< The nesting dolls are open.
    SAVED_FLAGS(open7);   ///< The tin's lid.
    SAVED_FLAGS(open8);   ///< The toy theatre's curtains, its clue for the strongbox.
    SAVED_FLAGS(open9);   ///< The barrel organ's crank has been turned.
    SAVED_FLAGS(open10);  ///< Only saved.
    SAVED_FLAGS(open11);  ///< The barrel organ's bolt.
    SAVED_FLAGS(open12);  ///< The barrel organ's doors.
    SAVED_FLAGS(open13);  ///< The doll's house's four walls.
    SAVED_FLAGS(open14);  ///< The log is cut: its slices are the casket's clue.
    SAVED_FLAGS(open15);  ///< The rockets have burst: the wall safe's clue.
    SAVED_FLAGS(open16);  ///< The satchel's flap.
    SAVED_FLAGS(open17);  ///< The blueprint is unrolled: the shape sorter's clue.
    SAVED_FLAGS(open18);  ///< The robot's button has been pressed.
    SAVED_FLAGS(open19);  ///< The gears have been turned.
    SAVED_FLAGS(open20);  ///< The bear has climbed its ladder: half of the boiler's clue.
    SAVED_FLAGS(open21);  ///< The rabbit has climbed its ladder: the other half.
    SAVED_FLAGS(open22);  ///< The escape has begun.
    SAVED_FLAGS(open23);  ///< Only saved.
    // Locks.
    SAVED_FLAGS(puzzlesolved1);   ///< The attic hatch.
    SAVED_FLAGS(puzzlesolved2);   ///< The strongbox.
    SAVED_FLAGS(puzzlesolved3);   ///< The casket.
    SAVED_FLAGS(puzzlesolved4);   ///< The wall safe.
    SAVED_FLAGS(puzzlesolved5);   ///< The shape sorter.
    SAVED_FLAGS(puzzlesolved6);   ///< The train on the toy chest.
    SAVED_FLAGS(puzzlesolved7);   ///< Only saved.
    SAVED_FLAGS(puzzlesolved8);   ///< Only saved.
    SAVED_FLAGS(puzzlesolved9);   ///< Only saved.
    SAVED_FLAGS(puzzlesolved10);  ///< Only saved.
    SAVED_FLAGS(puzzlesolved11);  ///< The boiler.
    SAVED_FLAGS(puzzlesolved12);  ///< The bear's run has let its marble go.
    SAVED_FLAGS(puzzlesolved13);  ///< Only saved.
    SAVED_FLAGS(puzzlesolved14);  ///< The fairground booth's throw.
    SAVED_FLAGS(puzzlesolved15);  ///< The rabbit's run has let its marble go.
    SAVED_FLAGS(puzzlesolved16);  ///< The rabbit's green handle has carried its marble.
    SAVED_FLAGS(puzzlesolved17);  ///< The bear's green handle has carried its marble.

    SAVED_NUMBER(total, Item::count, {Item::count, Item::count});
    /// The items that can be examined. Only saved.
    SAVED_LIST(InwArr, Item::count, {Item::leaflet, Item::tin, Item::casket, Item::blueprint, Item::egg});
    SAVED_KEYS(unused({"INVCount"}, 100));
    SAVED_KEYS(unused({"ShotClip"}, false));
    SAVED_KEYS(unused({"EntClip"}, false));
    SAVED_KEYS(transient({"ZoomClip"}));
};

using Vars = Level3State;

}  // namespace sevenlock::level3
