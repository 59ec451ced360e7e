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
struct Level7State : HotspotRecord {
    explicit Level7State(Storage& storage) : HotspotRecord(storage, "quessbury", 5) {}

    // The hotspots of "main" (whose second joins in play), "f1", "f2", "f3", "f7", "f8" and "f9".
    SAVED_LIST(MArr1, 5, {1, 3, 4, 5});
    SAVED_LIST(MArr2, 3, {1, 2, 3});
    SAVED_LIST(MArr3, 3, {1, 2, 3});
    SAVED_LIST(MArr4, 3, {1, 2, 3});
    SAVED_LIST(MArr5, 3, {1, 2, 3});
    SAVED_LIST(MArr6, 2, {1, 2});
    SAVED_LIST(MArr7, 5, {1, 2, 3, 4, 5});

    // Taken, in the order of the items.
    SAVED_FLAGS(gan_taken);  ///< The brass knob, from the hall's floor.
    SAVED_FLAGS(box_taken);  ///< The second knob, out of the chest.
    SAVED_FLAGS(span_taken);
    SAVED_FLAGS(wood_taken);    ///< The wooden haft.
    SAVED_FLAGS(liver_taken);   ///< The yellow lever.
    SAVED_FLAGS(wg_taken);      ///< The blue gas key.
    SAVED_FLAGS(ddd_taken);     ///< The iron wheel.
    SAVED_FLAGS(fff_taken);     ///< The strongbox, from the range's oven.
    SAVED_FLAGS(yellow_taken);  ///< The blowtorch, from the showcase.
    SAVED_FLAGS(hany_taken);    ///< The red grip, from the locker.
    SAVED_FLAGS(cutter_taken);
    SAVED_FLAGS(cute_taken);  ///< The silver key, out of the strongbox.
    SAVED_FLAGS(pin_taken);   ///< The ice pick, from the tackle box.
    SAVED_FLAGS(ksr_taken);   ///< The axe head, out of the block of ice.
    SAVED_FLAGS(axe_taken);
    SAVED_FLAGS(key11_taken);  ///< The clock key, out of the log.
    SAVED_FLAGS(coin_taken);
    SAVED_FLAGS(roap_taken);    ///< The yellow rope.
    SAVED_FLAGS(roap2_taken);   ///< The red rope.
    SAVED_FLAGS(glass_taken);   ///< The round green glass.
    SAVED_FLAGS(glass2_taken);  ///< The pointed blue glass.
    SAVED_FLAGS(boss_taken);    ///< The blade, out of the cutter.
    SAVED_FLAGS(miss_taken);    ///< The magnet, out of the parcel.
    SAVED_FLAGS(ss_taken);      ///< The lighter, out of the drain.
    SAVED_FLAGS(pina_taken);    ///< The light bulb, from the yellow box.
    SAVED_FLAGS(live_taken);    ///< The weight, from the safe.
    SAVED_FLAGS(fla_taken);     ///< The hunting knife, from the scales.
    SAVED_FLAGS(phone_taken);
    SAVED_FLAGS(car_taken);   ///< The rescue card.
    SAVED_FLAGS(dass_taken);  ///< The red key, from the signal booster.
    // Used, in the same order. The knob serves twice, the coin on the bench and then on the cutter.
    SAVED_FLAGS(gan_hitted);      ///< The first knob is on the chest.
    SAVED_FLAGS(box_hitted);      ///< The second knob is on the release.
    SAVED_FLAGS(span_hitted);     ///< The spanner has undone the chest's bolt.
    SAVED_FLAGS(dear_hitted);     ///< The haft is on the axe head.
    SAVED_FLAGS(liver_hitted);    ///< The yellow lever is on the valve under the floor hatch.
    SAVED_FLAGS(wd_hitted);       ///< The gas key has turned in the gas box.
    SAVED_FLAGS(bro_hitted);      ///< The wheel is on the strongbox.
    SAVED_FLAGS(broom_hitted);    ///< The strongbox's cap is lifted.
    SAVED_FLAGS(fire_hitted);     ///< The blowtorch has thawed the locker.
    SAVED_FLAGS(but_hitted);      ///< The red grip is on the larder.
    SAVED_FLAGS(key_hitted);      ///< The silver key has unlocked the tackle box.
    SAVED_FLAGS(kr_hitted);       ///< The ice pick has broken the block of ice.
    SAVED_FLAGS(low_hitted);      ///< The snow is knocked off the axe head.
    SAVED_FLAGS(axe_hitted);      ///< The axe has split the log.
    SAVED_FLAGS(button1_hitted);  ///< The clock key has wound the cuckoo clock.
    SAVED_FLAGS(coin_hitted);     ///< The coin has turned the bench's screws.
    SAVED_FLAGS(van_hitted);      ///< The coin has undone the cutter's screw.
    SAVED_FLAGS(tan_hitted);      ///< The blade has cut the parcel open.
    SAVED_FLAGS(love_hitted);     ///< The magnet has fished in the drain.
    SAVED_FLAGS(heative_hitted);  ///< The lighter has lit the hall's fire.
    SAVED_FLAGS(led_hitted);      ///< The bulb is on the light box.
    SAVED_FLAGS(pad_hitted);      ///< The weight is on the scales.
    SAVED_FLAGS(nife_hitted);     ///< The knife has cut the rucksack's knot.
    SAVED_FLAGS(god_hitted);      ///< The red key has unlocked the rescue box.
    // The four parts of the gate's counterweights.
    SAVED_FLAGS(fm1_hitted, fm2_hitted, fm3_hitted, fm4_hitted);
    // The three bullets: found, held and placed.
    SAVED_FLAGS(bullet1_taken, bullet2_taken, bullet3_taken, bullet1_hitted, bullet2_hitted, bullet3_hitted);
    SAVED_NUMBER(bulletCount, 0, {0, 3});

    // Covers, switches and animations that play once.
    SAVED_FLAGS(open1);   ///< The chest's first lid.
    SAVED_FLAGS(open2);   ///< Its second.
    SAVED_FLAGS(open3);   ///< Its third.
    SAVED_FLAGS(open7);   ///< The release is pulled.
    SAVED_FLAGS(open8);   ///< The floor hatch is open, and the hall's door free.
    SAVED_FLAGS(open9);   ///< The hall's door to the kitchen is open.
    SAVED_FLAGS(open10);  ///< The range's oven.
    SAVED_FLAGS(open11);  ///< The cellar's switch is thrown.
    SAVED_FLAGS(open12);  ///< And the gas box has opened.
    SAVED_FLAGS(open15);  ///< The basket has opened, after the dominoes.
    SAVED_FLAGS(open17);  ///< The valve under the floor hatch has turned.
    SAVED_FLAGS(open18);  ///< The wound cuckoo clock has struck, and offers its coin.
    SAVED_FLAGS(open19);  ///< The pulleys have raised the gate: the short cut.
    SAVED_FLAGS(open21);  ///< The light box's blind is up: the safe's clue.
    SAVED_FLAGS(open23);  ///< The phone is out of its case.
    SAVED_FLAGS(open24);  ///< The phone is on, and shows its battery: the booster's clue.
    SAVED_FLAGS(open26);  ///< The rescue box's flap.
    SAVED_FLAGS(open27);  ///< The phone's dial, once it has a signal.
    // Locks.
    SAVED_FLAGS(puzzlesolved1);  ///< The larder's slider.
    SAVED_FLAGS(puzzlesolved2);  ///< The kitchen cupboard.
    SAVED_FLAGS(puzzlesolved3);  ///< The domino lock.
    SAVED_FLAGS(puzzlesolved4);  ///< The strongbox's handles.
    SAVED_FLAGS(puzzlesolved5);  ///< The yellow box, by the fire's hands.
    SAVED_FLAGS(puzzlesolved6);  ///< The trophy room's safe, by the clocks.
    SAVED_FLAGS(puzzlesolved7);  ///< The signal booster, by the battery.
    SAVED_FLAGS(puzzlesolved8);  ///< The winning call.
    // Clues.
    SAVED_FLAGS(seen_1);  ///< The slate.
    SAVED_FLAGS(seen_2);  ///< The rescue card.

    SAVED_KEYS(unused({"open4", "open5", "open6", "open13", "open14", "open16", "open20", "open22", "open25",
                       "bass_taken", "DragClip", "downPressed"},
                      false));
    SAVED_KEYS(unused({"cframe", "bgf", "panelFrame"}, 1));
    SAVED_KEYS(unused({"s"}, 0));
    SAVED_KEYS(transient({"ZoomClip"}));
};

using Vars = Level7State;

}  // namespace sevenlock::level7
