#pragma once

#include "engine/state_record.h"

namespace sevenlock::level1 {

/// The items, by their numbers in the strip. `aero` is a model plane, `pack` a pack of cards, `blue` a gem.
struct Item {
    enum : int {
        bag = 1,
        laptop,
        ball,
        knife,
        card,
        pendrive,
        handbag,
        cup,
        paper1,
        parachute,
        suitcase,
        aero,
        pack,
        paper2,
        blue,
        mobile,
        count = mobile
    };
};

/// Level 1's state record.
struct Level1State : StateRecord {
    explicit Level1State(Storage& storage) : StateRecord(storage, "marrowfen", 0) {}

    SAVED_FLAGS(bag_taken, laptop_taken, knife_taken, card_taken, pendrive_taken, handbag_taken, cup_taken,
                paper1_taken, parachute_taken, suitcase_taken, aero_taken, pack_taken, paper2_taken,
                mobile_taken);
    // The knife cuts twice: the bag, and the parcel in the cabin.
    SAVED_FLAGS(knife_hitted1, knife_hitted2, pendrive_hitted, mobile_hitted, card_hitted);

    // The four balls and the four gems: found, held and placed.
    SAVED_FLAGS(ball_taken1, ball_taken2, ball_taken3, ball_taken4, blue_taken1, blue_taken2, blue_taken3,
                blue_taken4);
    SAVED_NUMBER(IconCount, 0, {0, 4});   ///< The balls held.
    SAVED_NUMBER(IconCount1, 0, {0, 4});  ///< The gems held.
    SAVED_FLAGS(ball_hitted1, ball_hitted2, ball_hitted3, ball_hitted4, all_ball_hitted);
    SAVED_FLAGS(blue_hitted1, blue_hitted2, blue_hitted3, blue_hitted4, all_blue_hitted);

    // Each clue with its lock. `blocks` are the pipes, `dir` the footprints.
    SAVED_FLAGS(num_5214_seen, num_5214_used, num_31642_seen, num_31642_used, num_7158_seen, num_7158_used,
                aero_seen, aero_used, password_seen, password_used, colors_seen, colors_used, blocks_seen,
                blocks_used, dir_seen, dir_used);
    // The locks that need no clue.
    SAVED_FLAGS(circle_solved);   ///< The compasses.
    SAVED_FLAGS(rotaion_solved);  ///< The picture tiles.

    // Covers opened. `doorClicked` is the galley's door, `packClicked` the box behind it.
    SAVED_FLAGS(cup_clicked, handbag_clicked, bowl_clicked, pillow_clicked1, pillow_clicked2, longbag_clicked,
                laptop_Clicked, paperClicked1, paperClicked2, doorClicked, packClicked);

    SAVED_FLAGS(scanned);      ///< The phone has found the dolls.
    SAVED_FLAGS(clue_opened);  ///< The clue book is open.
    SAVED_FLAGS(passcorrect);  ///< The password has been typed, confirmed or not.

    SAVED_KEYS(unused({"DragClip"}, false));
    SAVED_KEYS(unused({"cframe", "bgf", "panelFrame"}, 1));
    SAVED_KEYS(unused({"IconCount2", "IconCount3"}, 0));
};

using Vars = Level1State;

}  // namespace sevenlock::level1
