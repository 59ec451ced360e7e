// The attic workshop.

#include "levels/level5/hoard.h"
#include "levels/level5/rooms.h"
#include "levels/patterns/socket_set.h"
#include "levels/patterns/tile_swap_puzzle.h"

namespace sevenlock::level5 {
namespace {

/// The cutter keeps its slot for the ring, but is out of sight while it works on the dome.
Action showCutter(bool shown) {
    // Only the alpha changes, so the clip stays in the strip and the item is still held.
    return [shown](Content& content) { content.level().itemClip(Item::cutter).setAlpha(shown ? 1 : 0); };
}

}  // namespace

void bindAtticWorkshop(Library& library) {
    bindRoom(library, "room_f7");

    library.bind<Content>("emerald_spot", {{1, PickupSpot{Item::emerald, &Vars::green_taken}}});

    // Both tiles must be set in their sockets before the board at "ss" comes into play. Its goal
    // is plain counting order, and only pieces 3 and 9 start at home. It needs seen_8, which the
    // gallery's peacock window sets. MArr3 is the gallery's list, so solving the board retires a
    // hotspot there and not one in this room.
    library.bind<Content>(
        "mosaic",
        {
            {1, SocketSet{.sockets = {{Item::firstTile, &Vars::box1_hitted},
                                      {Item::secondTile, &Vars::box2_hitted}},
                          .area = "mc1"}},
            {"ss", TileSwapPuzzle{.startPieces = {16, 5, 3, 2, 13, 12, 6, 10, 9, 15, 7, 4, 14, 1, 8, 11},
                                  .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                  .partners = gridNeighbours(4),
                                  .needs = &Vars::seen_8,
                                  .solved = &Vars::puzzlesolved5,
                                  .onSolve = retireHotspot(&Vars::MArr3, 3),
                                  .pause = 600ms,
                                  .glow = tileGlow,
                                  .closesGate = false,
                                  .admits = liftTile}},
            {"end", PickupSpot{Item::zipPull, &Vars::zip_taken, retireCloseUp}},
        });
    // Points to the window until it has been seen, and then shows it small, as it is two rooms away.
    library.bind<RoomMirror>("mosaic_reminder", {&Vars::seen_8});
    // The sockets have their own details, so a board with one tile set shows just that tile in the
    // room.
    library.bind<RoomMirror>("mosaic_mirror",
                             {
                                 .done = &Vars::puzzlesolved5,
                                 .taken = &Vars::zip_taken,
                                 .details = {{"s1", &Vars::box1_hitted}, {"s2", &Vars::box2_hitted}},
                             });

    // One list serves the close-up and its room picture, so the names agree: pt1 is the pen and
    // pt2 the card.
    const Hoard display{{Item::pen, &Vars::pen_taken}, {Item::card, &Vars::card_taken}};
    // The cutter is kept here because the ring's view uses it later, and that use is what ends its
    // holding. It is hidden when used and shown again one frame before the end, so it is back in
    // sight when the rewards can be taken.
    library.bind<Content>("glass_dome", {
                                            {1, UseTarget{.item = Item::cutter,
                                                          .used = &Vars::cutter_hitted,
                                                          .area = "mc",
                                                          .keepsItem = true,
                                                          .onUse = showCutter(false)}},
                                            {nextToLastFrame, Cue{showCutter(true)}},
                                            {"end", display},
                                        });
    // There is no single taken flag, as the rewards go one at a time: with the pen taken and the
    // card left, only pt2 still shows.
    library.bind<RoomMirror>("glass_dome_mirror",
                             {.done = &Vars::cutter_hitted, .details = display.leftOver()});

    // The flag set here is also what the gallery's guardians need before they accept their heads.
    library.bind<Content>("alarm_eye", {{1, UseTarget{Item::sprayPaint, &Vars::spray_hitted}}});
    library.bind<RoomMirror>("alarm_eye_mirror", {&Vars::spray_hitted});

    library.bind<Content>("cut_chart", {{1, ClueMarker{&Vars::seen_5}}});
    // The coin box's keypad in the examine panel asks for this flag.
    library.bind<Content>("pinboard", {{1, ClueMarker{&Vars::seen_3}}});
}

}  // namespace sevenlock::level5
