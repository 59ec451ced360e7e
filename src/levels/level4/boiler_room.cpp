// The boiler room.

#include "levels/level4/maze_lock.h"
#include "levels/level4/rooms.h"
#include "levels/level4/stations.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/tile_swap_puzzle.h"

namespace sevenlock::level4 {
namespace {

// Both pickups at the end of owl_tiles run this. The close-up is retired only when funal_taken and
// kan_taken are both set, so the funnel and the can may be taken in either order and taking one
// leaves the other in reach.
void retireOnceEmpty(Content& content) {
    const Vars& vars = content.level().vars<Vars>();
    if (vars.funal_taken && vars.kan_taken) retireCloseUp(content);
}

}  // namespace

void bindBoilerRoom(Library& library) {
    bindTowerRoom(library, "room_f2");

    // Both notes and the wrench target hang on bal2_hitted, which the cellar's furnace sets:
    // "no_fire" shows until then, "wants_wrench" afterwards.
    library.bind<Content>("boiler",
                          {
                              {1, showIf("no_fire", unless(&Vars::bal2_hitted))},
                              {1, showIf("wants_wrench", &Vars::bal2_hitted)},
                              {1, UseTarget{Item::wrench, &Vars::tool_hitted, "mc1", &Vars::bal2_hitted}},
                          });
    library.bind<RoomMirror>("boiler_fire", {&Vars::bal2_hitted});

    // The dials need the four gan flags, which the water clock at the gate sets as its sockets are
    // filled. Solving sets puzzlesolved4, which also ends the nested close-up of that water clock.
    bindStation(library, "tube_lock",
                {
                    {1, DialLock{.answer = {2, 6, 1, 4},
                                 .needs = {&Vars::gan1_hitted, &Vars::gan2_hitted, &Vars::gan3_hitted,
                                           &Vars::gan4_hitted},
                                 .solved = &Vars::puzzlesolved4,
                                 .onSolve = shutGate}},
                    {"end", PickupSpot{Item::wrench, &Vars::tool_taken, retireCloseUp}},
                });

    // The fields are positional: needs, solved, onSolve. The plan comes from puzzlesolved9, set by
    // the lamp room's grid, and winning sets puzzlesolved8. Exchanging the two would still
    // compile. MArr6 is the hotspot list of room f8, so solving the maze here retires a hotspot
    // there.
    bindStation(library, "maze",
                {
                    {1, MazeLock{&Vars::puzzlesolved9, &Vars::puzzlesolved8, retireHotspot(&Vars::MArr6, 1)}},
                    {"end", PickupSpot{Item::silverKey, &Vars::key1_taken, retireCloseUp}},
                });

    // open12 is set in the examine panel, by the cover in book_view, so the book must be opened
    // there before the tiles can be played. Solving drops the book, in step with the takes table,
    // where puzzlesolved6 ends it.
    bindStation(library, "owl_tiles",
                {
                    {1, showIf("note", unless(&Vars::open12))},
                    {1, TileSwapPuzzle{.startPieces = {1, 2, 3, 4, 5, 6},
                                       .goal = {6, 4, 1, 3, 2, 5},
                                       .partners = gridNeighbours(3),
                                       .gap = 5,
                                       .needs = &Vars::open12,
                                       .solved = &Vars::puzzlesolved6,
                                       .onSolve = dropItem(Item::book),
                                       .glow = {.colour = 0xFFFFFF, .blur = 7, .strength = 2}}},
                    {"end", PickupSpot{Item::funnel, &Vars::funal_taken, retireOnceEmpty}},
                    {"end", PickupSpot{Item::can, &Vars::kan_taken, retireOnceEmpty, "pt2"}},
                });

    // rol_hitted is also the flag that ends the roller in the takes table. The bob found here is
    // later exchanged for the pendulum in bob_view.
    bindStation(library, "star_lock",
                {
                    {1, DialLock{.answer = {9, 3, 5, 7},
                                 .needs = &Vars::rol_hitted,
                                 .solved = &Vars::puzzlesolved7,
                                 .onSolve = shutGate}},
                    {"end", PickupSpot{Item::bob, &Vars::cut_taken, retireCloseUp}},
                });
}

}  // namespace sevenlock::level4
