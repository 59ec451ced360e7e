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
struct MyVar12 : StateRecord {
    explicit MyVar12(Storage& storage) : StateRecord(storage, "hindlemoor", 8) {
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
    SAVED_FLAGS(shovel_taken, hook_taken, gun_taken, black_taken, violet_taken, green_taken, yellow_taken,
                rod_taken, tab_taken, plant_taken, card_taken, repbox_taken, cd_tray, key_taken1,
                firegun_taken, wheel_taken, fan_taken, cip_taken1, cip_taken2, cip_taken3, cip_taken4,
                cip_taken5, cip_taken6, cip_taken7, cip_taken8, bulb_taken, stone_taken, handle_taken,
                cod_taken);
    // Used, in the same order. The shovel digs twice, and the tablet is only read.
    SAVED_FLAGS(shovel_hitted1, shovel_hitted2, hook_hitted, gun_hitted, black_hitted, violet_hitted,
                green_hitted, yellow_hitted, all_colours_hitted, rod_hitted, plant_hitted, card_hitted,
                Repbox_hitted, cd_tray_hitted, key_hitted1, firegun_hitted, wheel_hitted, fan_hitted,
                cip_hitted1, cip_hitted2, cip_hitted3, cip_hitted4, cip_hitted5, cip_hitted6, cip_hitted7,
                cip_hitted8, bulb_hitted, stone_hitted, handle_hitted, cod_hitted);

    // Clues; `anim_seen` is the repair film.
    SAVED_FLAGS(letters_seen, symbols_seen, number_seen, stars_seen, anim_seen, dots_seen, angles_seen,
                plant_seen1, plant_seen2);
    // Locks with a code.
    SAVED_FLAGS(letters_used, symbols_used, number_used, stars_used, dots_used);
    // Puzzles: the circuit, the traced path, the sliding blocks, the valve, the flower tiles, the chips.
    SAVED_FLAGS(circuit_done, jelly_solved, puzzle_solved, wheel_rotate, board_solved, chip_complete);
    // The course dials follow their pointers until all four are set.
    SAVED_FLAGS(angle1, angle2, angle3, angle4, all_angles);
    // The power room's desk.
    SAVED_FLAGS(red_pressed, green_light);
    // Covers and levers; `plant_clicked` is the leaf selector.
    SAVED_FLAGS(circuit_opened, Repbox_clicked, box_clicked, hook_clicked, glass_clicked, plant_clicked,
                handle_clicked, rack_clicked);
    // What happens once in a room; `played` is the seedling's growth.
    SAVED_FLAGS(door_open1, door_open2, door_open3, door_open4, door_open5, mist_gone, played, system_on,
                milkyway);

    SAVED_KEYS(unused({"angles_used"}, false));
    SAVED_KEYS(unused({"cframe", "bgf"}, 1));
    SAVED_KEYS(unused({"IconCount", "IconCount1", "IconCount2", "IconCount3", "IconCount4"}, 0));
};

using Vars = MyVar12;

}  // namespace sevenlock::level6
