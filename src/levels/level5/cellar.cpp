// The cellar.

#include "levels/level5/rooms.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/tile_swap_puzzle.h"

namespace sevenlock::level5 {
namespace {

/// The whole cable lights its bulb at once, in the pause before the board lifts.
void lightBulb(Content& board) {
    // The goal puts piece 18 in cell 24, and the lit bulb is frame 19 of m24. This runs as part of
    // onSolve, before the 1200 ms pause is over, so the light is seen while the board is still
    // there.
    board.child("m24").gotoAndStop(19);
}

}  // namespace

// Most locks here depend on a flag set elsewhere: the locker on the gallery's clock lock, the
// hatch on over4, and the cable board on puzzlesolved1. The cable board's start and goal hold the
// same 17 cable pieces, so the cells marked 0 in the goal end up with the blanks. An edit to one
// list must keep that balance, or the board cannot be finished.
void bindCellar(Library& library) {
    bindRoom(library, "room_f3");

    library.bind<Content>("tablet_spot", {{1, PickupSpot{Item::tablet, &Vars::tab_taken}}});

    // The answer comes from counting what lies inside the gallery's clock lock, so puzzlesolved6
    // must be set first. Solving it retires entry 1 of MArr3, which is the gallery's list and not
    // the cellar's.
    library.bind<Content>("locker", {
                                        {1, CoverClip{}},
                                        {2, DialLock{.answer = {8, 2, 6},
                                                     .needs = &Vars::puzzlesolved6,
                                                     .solved = &Vars::puzzlesolved7,
                                                     .onSolve = retireHotspot(&Vars::MArr3, 1)}},
                                        {"end", PickupSpot{Item::laser, &Vars::lesar_taken, retireCloseUp}},
                                    });
    library.bind<RoomMirror>("locker_mirror", {&Vars::puzzlesolved7, &Vars::lesar_taken});

    // Row k of the partner table lists the cells that cell k may trade with, so cell 1 trades with
    // 2 and 6. The table is symmetric, and a new link has to be entered in both rows. Only piece
    // 5, in cell 3, starts at home.
    library.bind<Content>(
        "emblem_hatch",
        {
            {1, CoverClip{}},
            {2, TileSwapPuzzle{.startPieces = {6, 3, 5, 2, 1, 4},
                               .goal = {3, 2, 5, 1, 4, 6},
                               .partners =
                                   partnerTable({{2, 6}, {1, 3, 6}, {2, 4}, {3, 5, 6}, {4, 6}, {1, 2, 4, 5}}),
                               .needs = &Vars::over4,
                               .solved = &Vars::puzzlesolved4,
                               .onSolve = retireHotspot(&Vars::MArr7, 1),
                               .pause = 100ms,
                               .glow = tileGlow,
                               .closesGate = false,
                               .admits = liftTile}},
            {"end", PickupSpot{Item::secondTile, &Vars::pieace2_taken, retireCloseUp}},
        });
    library.bind<RoomMirror>("emblem_hatch_mirror", {&Vars::puzzlesolved4, &Vars::pieace2_taken});

    // Piece 1 is a blank; 3 and 13 are the same bend, but 13 wears a band.
    library.bind<Content>(
        "cable_board",
        {
            {1, TileSwapPuzzle{.startPieces = {1,  1, 3, 5, 1, 11, 5, 11, 9, 4,  7, 4, 13, 1, 7,
                                               11, 1, 1, 1, 1, 3,  1, 2,  1, 18, 1, 1, 5,  1, 4},
                               .goal = {2, 0,  0, 0, 0, 0,  3, 4, 0,  0, 0, 0, 11, 5, 0,
                                        0, 11, 4, 7, 0, 11, 4, 7, 18, 3, 9, 5, 13, 5, 0},
                               .needs = &Vars::puzzlesolved1,
                               .solved = &Vars::puzzlesolved2,
                               .onSolve = {retireHotspot(&Vars::MArr1, 1), lightBulb},
                               .pause = 1200ms,
                               .glow = tileGlow,
                               .closesGate = false,
                               .admits = liftTile}},
            {"end", PickupSpot{Item::cutter, &Vars::cutter_taken, retireCloseUp}},
        });
    // The power and the veil follow the flag that the board itself needs, so the room shows
    // whether the board can be worked yet.
    library.bind<RoomMirror>("board_power", {&Vars::puzzlesolved1});
    library.bind<RoomMirror>("board_veil", {&Vars::puzzlesolved1});
    // Exactly one of "dead" and "live" applies at a time, as they test the same flag in opposite
    // ways.
    library.bind<RoomMirror>("cable_board_mirror",
                             {
                                 .done = &Vars::puzzlesolved2,
                                 .taken = &Vars::cutter_taken,
                                 .details = {{"dead", unless(&Vars::puzzlesolved1)},
                                             {"live", &Vars::puzzlesolved1},
                                             {"unpowered", unless(&Vars::puzzlesolved1)}},
                             });

    // Using the laser here also ends its holding, as lcd_hitted is its closing flag in the level's
    // table.
    library.bind<Content>("ice_block", {
                                           {1, UseTarget{Item::laser, &Vars::lcd_hitted}},
                                           {"end", PickupSpot{Item::moon, &Vars::jump_taken, retireCloseUp}},
                                       });
    library.bind<RoomMirror>("ice_block_mirror", {&Vars::lcd_hitted, &Vars::jump_taken});
}

}  // namespace sevenlock::level5
