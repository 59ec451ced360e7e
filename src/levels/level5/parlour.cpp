// The parlour.

#include <array>

#include "levels/level5/hoard.h"
#include "levels/level5/rooms.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/sequence_lock.h"
#include "levels/patterns/tile_swap_puzzle.h"

namespace sevenlock::level5 {
namespace {

/// Every exchange of the swan's tiles involves the last one.
bool throughTheCorner(const Clip& first, const Clip& second) {
    // The inequality acts as an exclusive or, so exactly one of the two clips must be number 9: 9
    // with 4 passes, 3 with 4 fails, and so does 9 with itself. Every arrangement can still be
    // reached: exchanging 9 with 3, 9 with 4 and 9 with 3 again swaps 3 and 4 and leaves 9 where
    // it was.
    return (first.number() == 9) != (second.number() == 9);
}

// The cells in the order in which they must be tapped. Both the lock's answer and the finished
// picture are built from this list, so a change here keeps the two in step.
constexpr std::array gridPath{8, 7, 1, 17, 16, 15, 4, 5, 11, 10, 20, 26, 27, 35, 36, 30, 29, 23};

std::string gridAnswer() {
    std::string names;
    // The names are joined without a separator, so the answer begins d8d7d1d17. The prefix has to
    // match the stem given to the lock and the names of the cell clips.
    for (const int cell : gridPath) names += numbered("d", cell);
    return names;
}

/// The finished path shows for a moment, with the input gate closed, before the grid slides away.
void showGridPath(Content& content) {
    for (const int cell : gridPath) content.child("d", cell).gotoAndStop(3);
    content.level().closeInputGate();
}

}  // namespace

void bindParlour(Library& library) {
    bindRoom(library, "room_f1");

    library.bind<Content>("quartz_spot", {{1, PickupSpot{Item::quartz, &Vars::rose_taken}}});
    library.bind<Content>("knife_spot", {{1, PickupSpot{Item::knife, &Vars::nife_taken}}});

    library.bind<Content>("swan_tiles",
                          {
                              {1, TileSwapPuzzle{.startPieces = {5, 6, 7, 8, 4, 9, 3, 2, 1},
                                                 .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                 .partners = throughTheCorner,
                                                 .solved = &Vars::puzzlesolved3,
                                                 .glow = tileGlow,
                                                 .closesGate = false,
                                                 .admits = liftTile}},
                              {"end", PickupSpot{Item::firstTile, &Vars::pieace1_taken, retireCloseUp}},
                          });
    library.bind<RoomMirror>("swan_tiles_mirror", {&Vars::puzzlesolved3, &Vars::pieace1_taken});

    // The lock needs open22, which is set when the safe in the shop is opened. That safe also
    // holds the tracing, which is dropped here once the path is right. The cover is given no flag,
    // so its opening is not saved.
    library.bind<Content>("path_grid",
                          {
                              {1, CoverClip{}},
                              {"s1", SequenceLock{.answer = gridAnswer(),
                                                  .needs = &Vars::open22,
                                                  .waits = true,
                                                  .solved = &Vars::puzzlesolved10,
                                                  .onSolve = {dropItem(Item::tracing), showGridPath},
                                                  .pause = 200ms,
                                                  .sound = "click",
                                                  .stem = "d",
                                                  .look = lightButton}},
                              {"end", PickupSpot{Item::masterKey, &Vars::kk_taken, retireCloseUp}},
                          });
    library.bind<RoomMirror>("path_grid_mirror", {&Vars::puzzlesolved10, &Vars::kk_taken});

    // The dials must read 3, 6, 1, 4, and the lock needs both clues, seen_5 and seen_6. Solving it
    // retires hotspot 4 of room f7 and hotspot 2 of the library as well as dropping the brooch.
    library.bind<Content>(
        "heart_casket", {
                            {1, CoverClip{}},
                            {2, DialLock{.answer = {3, 6, 1, 4},
                                         .needs = {&Vars::seen_5, &Vars::seen_6},
                                         .solved = &Vars::puzzlesolved9,
                                         .onSolve = {retireHotspot(&Vars::MArr5, 4),
                                                     retireHotspot(&Vars::MArr7, 2), dropItem(Item::brooch)},
                                         .pause = 0ms}},
                            {"end", PickupSpot{Item::heart, &Vars::love1_taken, retireCloseUp}},
                        });
    library.bind<RoomMirror>("heart_casket_mirror", {&Vars::puzzlesolved9, &Vars::love1_taken});

    // One list serves both the close-up, where the five items are taken, and the room's mirror,
    // which shows what is left over. An item added here therefore reaches both.
    const Hoard luggage{{Item::cappedCan, &Vars::spray_taken},
                        {Item::hare, &Vars::dts1_taken},
                        {Item::fox, &Vars::dts2_taken},
                        {Item::cat, &Vars::dts3_taken},
                        {Item::owl, &Vars::dts4_taken}};
    library.bind<Content>("travel_case",
                          {{1, UseTarget{Item::zipPull, &Vars::zip_hitted}}, {"end", luggage}});
    library.bind<RoomMirror>("travel_case_mirror",
                             {.done = &Vars::zip_hitted, .details = luggage.leftOver()});
}

}  // namespace sevenlock::level5
