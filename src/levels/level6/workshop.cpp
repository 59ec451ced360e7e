// The workshop.

#include "levels/level6/gated_spot_container.h"
#include "levels/level6/path_trace_puzzle.h"
#include "levels/level6/rooms.h"

namespace sevenlock::level6 {
namespace {

// Two pictures outside the close-up show the shutter, and neither follows the flag by itself. Both
// are refreshed here, while the hoist is still open.
void raiseShutter(Content& hoist) {
    refreshMirror(roomOf(hoist).child("ex"));
    refreshLook(4)(hoist);
}

}  // namespace

void bindWorkshop(Library& library) {
    // The hoist's `hook_clicked` shuts its own spot and opens the trace. The film stays open until
    // the bulb is used in the power room, since that step needs the film seen. The player passes
    // through frames 2, 3 and 4, the middle one given by `stars_used`, which the power room's
    // dials set.
    bindRoom(
        library, "room_f1",
        {
            .hotspots =
                {
                    {.name = "robot",
                     .shut = &Vars::card_taken,
                     .look = {.stages = {&Vars::card_taken}, .details = {{"sk", &Vars::card_taken}}}},
                    {.name = "film", .shut = &Vars::bulb_hitted, .look = {.stages = {&Vars::bulb_hitted}}},
                    {.name = "player",
                     .shut = &Vars::symbols_used,
                     .look = {.stages = {&Vars::cd_tray_hitted, &Vars::stars_used, &Vars::stone_hitted}}},
                    {.name = "trace",
                     .open = &Vars::hook_clicked,
                     .shut = &Vars::jelly_solved,
                     .look = {.stages = {&Vars::hook_clicked, &Vars::jelly_solved}}},
                    {.name = "hoist",
                     .shut = &Vars::hook_clicked,
                     .look = {.stages = {&Vars::hook_hitted, &Vars::hook_clicked}}},
                },
            .items = {{offer(Item::boltGun, &Vars::gun_taken, "sk1")}},
        });
    bindDoor(library, "door2", &Vars::door_open2);

    library.bind<Content>("robot", {{1, offer(Item::card, &Vars::card_taken)}});

    // Seen at frame 8, not on opening, so leaving earlier doesn't count. `keeps` stays false, so
    // the loop never looks for a "kept" label or child.
    library.bind<ClueLoop>("film", {8, &Vars::anim_seen});

    // Two steps share `s2`: the first records that the stars were seen, the second holds the
    // player there until the power room's dials have used them. Without the first, those dials
    // would lack the flag they need. The crystal then leads on to the symbols at `s5`.
    library.bind<Content>("player", {
                                        {1, accept(Item::discTray, &Vars::cd_tray_hitted)},
                                        {"s1", innerView("ss")},
                                        {"s2", ClueMarker{&Vars::stars_seen}},
                                        {"s2", WaitFor{&Vars::stars_used}},
                                        {"s3", accept(Item::crystal, &Vars::stone_hitted, "w2")},
                                        {"s5", ClueMarker{&Vars::symbols_seen}},
                                    });

    library.bind<Content>("trace", {{1, PathTracePuzzle{&Vars::jelly_solved}}, openDoor("dd2")});

    // The cue refreshes the room's pictures before it closes the view, so the raised shutter is in
    // place when the room is seen again.
    library.bind<Content>("hoist", {
                                       {1, accept(Item::hook, &Vars::hook_hitted)},
                                       {2, CoverClip{.open = &Vars::hook_clicked, .area = "w2"}},
                                       {nextToLastFrame, Cue{{raiseShutter, closeAtOnce}}},
                                   });
    library.bind<StageMirror>("raised_shutter", {.stages = {&Vars::hook_clicked}});
}

}  // namespace sevenlock::level6
