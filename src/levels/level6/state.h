#pragma once

#include <array>

#include "engine/level.h"

namespace sevenlock::level6 {

/// The items, by their numbers in the strip.
struct Item {
    enum : int {
        shovel = 1,
        hook,
        boltGun,
        blackCell,
        violetCell,
        greenCell,
        yellowCell,
        rod,
        tablet,
        seedling,
        card,
        repairBox,
        discTray,
        key,
        blowtorch,
        wheel,
        fan,
        firstChip,  ///< Of eight.
        bulb = firstChip + 8,
        crystal,
        handle,
        cartridge,
        count = cartridge
    };
};

/// What the chip board's feeder, or one of its sockets, holds.
struct ChipSeat {
    static constexpr int empty = 1;
    static constexpr int upright = 1;
    static constexpr int turns = 4;

    int chip = empty;  ///< The seat's frame. The chip that belongs in socket k is k + 1.
    int turn = upright;
};

/// Level 6's state record.
struct Level6State : StateRecord {
    explicit Level6State(Storage& storage) : StateRecord(storage, "hindlemoor", 8) {
        for (int k = 0; ChipSeat & seat : seats) {
            const std::string suffix = k == 0 ? "" : std::to_string(k);
            fields.number("ch" + suffix, seat.chip, {1, 9});
            fields.number("mh" + suffix, seat.turn, {1, ChipSeat::turns});
            ++k;
        }
    }

    SAVED_TEXT(pframe);  ///< The label of the room entered last.
    SAVED_FLAGS(opens);  ///< A close-up has grown and not shrunk again, so the next shows at once.

    std::array<ChipSeat, 10> seats;  ///< The feeder, then the nine sockets.
    SAVED_LIST(hitarray, 9, {});     ///< The sockets that hold a chip, in the order they were filled.

    // Taken, in the order of the items.
    SAVED_FLAGS(shovel_taken, hook_taken);
    SAVED_FLAGS(gun_taken);     ///< The bolt gun.
    SAVED_FLAGS(black_taken);   ///< The black power cell.
    SAVED_FLAGS(violet_taken);  ///< The violet power cell.
    SAVED_FLAGS(green_taken);   ///< The green power cell.
    SAVED_FLAGS(yellow_taken);  ///< The yellow power cell.
    SAVED_FLAGS(rod_taken, tab_taken);
    SAVED_FLAGS(plant_taken);  ///< The seedling.
    SAVED_FLAGS(card_taken);
    SAVED_FLAGS(repbox_taken);   ///< The repair box.
    SAVED_FLAGS(cd_tray);        ///< The disc tray is taken.
    SAVED_FLAGS(key_taken1);     ///< The key, from the blue desk.
    SAVED_FLAGS(firegun_taken);  ///< The blowtorch.
    SAVED_FLAGS(wheel_taken, fan_taken);
    // The eight chips.
    SAVED_FLAGS(cip_taken1, cip_taken2, cip_taken3, cip_taken4, cip_taken5, cip_taken6, cip_taken7,
                cip_taken8);
    SAVED_FLAGS(bulb_taken);
    SAVED_FLAGS(stone_taken);  ///< The data crystal.
    SAVED_FLAGS(handle_taken);
    SAVED_FLAGS(cod_taken);  ///< The code cartridge.

    // Used, in the same order. The shovel digs twice, and the tablet is only read.
    SAVED_FLAGS(shovel_hitted1, shovel_hitted2, hook_hitted);
    SAVED_FLAGS(gun_hitted);  ///< The bolt gun has undone the vent's grille.
    // The four power cells in the airlock's yellow panel.
    SAVED_FLAGS(black_hitted, violet_hitted, green_hitted, yellow_hitted, all_colours_hitted);
    SAVED_FLAGS(rod_hitted);      ///< The fuel rod is in the capsule.
    SAVED_FLAGS(plant_hitted);    ///< The seedling is planted.
    SAVED_FLAGS(card_hitted);     ///< The crew card is in the door control.
    SAVED_FLAGS(Repbox_hitted);   ///< The repair box is fitted to the door control.
    SAVED_FLAGS(cd_tray_hitted);  ///< The disc tray is in the player.
    SAVED_FLAGS(key_hitted1);     ///< The key has opened the locker.
    SAVED_FLAGS(firegun_hitted);  ///< The blowtorch has melted the ice on the dials.
    SAVED_FLAGS(wheel_hitted, fan_hitted);
    // The eight chips on the computer's board.
    SAVED_FLAGS(cip_hitted1, cip_hitted2, cip_hitted3, cip_hitted4, cip_hitted5, cip_hitted6, cip_hitted7,
                cip_hitted8);
    SAVED_FLAGS(bulb_hitted);
    SAVED_FLAGS(stone_hitted);  ///< The data crystal is in the player.
    SAVED_FLAGS(handle_hitted);
    SAVED_FLAGS(cod_hitted);  ///< The code cartridge is in the blue desk.

    // Clues.
    SAVED_FLAGS(letters_seen, symbols_seen, number_seen, stars_seen);
    SAVED_FLAGS(anim_seen);  ///< The repair film.
    SAVED_FLAGS(dots_seen, angles_seen);
    SAVED_FLAGS(plant_seen1);  ///< The left-hand planter has flowered.
    SAVED_FLAGS(plant_seen2);  ///< The right-hand planter has flowered.
    // Locks with a code.
    SAVED_FLAGS(letters_used, symbols_used, number_used, stars_used, dots_used);
    // Puzzles.
    SAVED_FLAGS(circuit_done);
    SAVED_FLAGS(jelly_solved);   ///< The traced path.
    SAVED_FLAGS(puzzle_solved);  ///< The sliding samples.
    SAVED_FLAGS(wheel_rotate);   ///< The valve wheel has been dragged round.
    SAVED_FLAGS(board_solved);   ///< The air supply's flower tiles.
    SAVED_FLAGS(chip_complete);
    // The course dials follow their pointers until all four are set.
    SAVED_FLAGS(angle1, angle2, angle3, angle4, all_angles);
    // The power room's desk.
    SAVED_FLAGS(red_pressed, green_light);
    // Covers and levers.
    SAVED_FLAGS(circuit_opened);
    SAVED_FLAGS(Repbox_clicked);  ///< The repair box in the door control is open.
    SAVED_FLAGS(box_clicked);     ///< The yellow case of chips is open.
    SAVED_FLAGS(hook_clicked);    ///< The hook has been pulled, and the shutter is up.
    SAVED_FLAGS(glass_clicked);   ///< The red cabinet's glass.
    SAVED_FLAGS(plant_clicked);   ///< The air supply's leaf has been chosen.
    SAVED_FLAGS(handle_clicked);  ///< The handle has been pulled down.
    SAVED_FLAGS(rack_clicked);    ///< The computer's cover is raised.
    // What happens once in a room.
    SAVED_FLAGS(door_open1, door_open2, door_open3, door_open4, door_open5, mist_gone);
    SAVED_FLAGS(played);     ///< The seedling has grown.
    SAVED_FLAGS(system_on);  ///< The power room has powered up.
    SAVED_FLAGS(milkyway);   ///< The milky way has shown, once the course dials are set.

    SAVED_KEYS(unused({"angles_used"}, false));
    SAVED_KEYS(unused({"cframe", "bgf"}, 1));
    SAVED_KEYS(unused({"IconCount", "IconCount1", "IconCount2", "IconCount3", "IconCount4"}, 0));
};

using Vars = Level6State;

}  // namespace sevenlock::level6
