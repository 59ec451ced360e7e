// The toymaker's workshop.

#include "levels/level3/rooms.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/state_animation.h"

namespace sevenlock::level3 {

// Each close-up is a list of steps keyed by frame number or label. Where a `_mirror` is bound
// beside it, that reads the same flags, so a flag changed in one must be changed in the other. As
// an example of the numbering, the coin is item 18, but its use is A12_hitted.
void bindWorkshop(Library& library) {
    bindRoom(library, "room_main", instantCloseUps);

    library.bind<Content>("jug_spot", {{1, PickupSpot{Item::jug, &Vars::A3_taken}}});
    library.bind<Content>("cat", {{1, CoverClip{}}});

    // The cover at `s1` names no flag. The mirror is given A7_hitted alone, so whether the
    // screwdriver has been taken does not enter into it.
    library.bind<Content>("crate",
                          {
                              {1, UseTarget{Item::crowbar, &Vars::A7_hitted, "mc"}},
                              {"s1", CoverClip{.area = "mc1"}},
                              {"end", PickupSpot{Item::screwdriver, &Vars::A11_taken, retireCloseUp}},
                          });
    library.bind<Flourish>("crate_straw");
    library.bind<RoomMirror>("crate_mirror", {&Vars::A7_hitted});

    // open8 belongs to the marker on frame 2, not to the cover on frame 1.
    library.bind<Content>("theatre", {{1, CoverClip{}}, {2, ClueMarker{&Vars::open8}}});
    library.bind<Flourish>("theatre_curtains");
    library.bind<RoomMirror>("theatre_mirror", {&Vars::open8});

    // Two covers lie before the hammer, and only the second, on frame 10, carries open6, so the
    // mirror takes no notice of the first.
    library.bind<Content>("dolls", {
                                       {1, CoverClip{}},
                                       {10, CoverClip{&Vars::open6, "mc1"}},
                                       {"end", PickupSpot{Item::hammer, &Vars::A4_taken, retireCloseUp}},
                                   });
    library.bind<RoomMirror>("dolls_mirror", {&Vars::open6, &Vars::A4_taken});

    // Shared by all four rocket spots: the close-up stays in use until the last rocket is gone, in
    // whatever order they are taken.
    const Action retireWhenEmpty =
        retireWhen({&Vars::rocket1_taken, &Vars::rocket2_taken, &Vars::rocket3_taken, &Vars::rocket4_taken});
    library.bind<Content>("cage",
                          {
                              {1, UseTarget{Item::pliers, &Vars::A9_hitted, "mc"}},
                              {"end", PickupSpot{Item::rocket, &Vars::rocket1_taken, retireWhenEmpty, "pt1"}},
                              {"end", PickupSpot{Item::rocket, &Vars::rocket2_taken, retireWhenEmpty, "pt2"}},
                              {"end", PickupSpot{Item::rocket, &Vars::rocket3_taken, retireWhenEmpty, "pt3"}},
                              {"end", PickupSpot{Item::rocket, &Vars::rocket4_taken, retireWhenEmpty, "pt4"}},
                          });
    // No single flag says that the cage is empty, so each rocket has its own detail, shown until
    // that one is taken: with only rocket 2 gone, `pt1`, `pt3` and `pt4` remain.
    library.bind<RoomMirror>("cage_mirror", {
                                                .done = &Vars::A9_hitted,
                                                .details = {{"pt1", unless(&Vars::rocket1_taken)},
                                                            {"pt2", unless(&Vars::rocket2_taken)},
                                                            {"pt3", unless(&Vars::rocket3_taken)},
                                                            {"pt4", unless(&Vars::rocket4_taken)}},
                                            });

    library.bind<Content>("vendor", {
                                        {1, UseTarget{Item::coin, &Vars::A12_hitted, "mc"}},
                                        {2, CoverClip{.area = "mc1"}},
                                        {3, PickupSpot{Item::cog, &Vars::A17_taken, retireCloseUp}},
                                    });
    library.bind<Flourish>("vendor_coin");
    library.bind<Flourish>("vendor_flap");
    library.bind<RoomMirror>("vendor_mirror", {&Vars::A12_hitted, &Vars::A17_taken});

    // Of the covers that follow the key, only the last, at `s6`, carries open13, so the mirror
    // counts the house as done from then on and not from the first wall.
    library.bind<Content>("house", {
                                       {1, CoverClip{}},
                                       {2, UseTarget{Item::brassKey, &Vars::A5_hitted, "mc1"}},
                                       {"s1", CoverClip{.area = "mc2"}},
                                       {"s2", CoverClip{.area = "mc3"}},
                                       {"s4", CoverClip{.area = "mc4"}},
                                       {"s6", CoverClip{&Vars::open13, "mc5"}},
                                       {"end", PickupSpot{Item::saw, &Vars::A9_taken, retireCloseUp}},
                                   });
    library.bind<Flourish>("house_window");
    library.bind<Flourish>("house_key");
    // `pane` and `key` hang on opposite tests of A5_hitted, so one replaces the other when the key
    // goes in.
    library.bind<RoomMirror>("house_mirror",
                             {
                                 .done = &Vars::open13,
                                 .taken = &Vars::A9_taken,
                                 .details = {{"pane", unless(&Vars::A5_hitted)}, {"key", &Vars::A5_hitted}},
                             });

    library.bind<Content>("jack", {
                                      {1, CoverClip{&Vars::open1}},
                                      {"end", PickupSpot{Item::leaflet, &Vars::A1_taken, retireCloseUp}},
                                  });
    library.bind<RoomMirror>("jack_mirror", {&Vars::open1, &Vars::A1_taken});

    // The first flag is the one that the rabbit's run below records as its release; the second
    // stands for the climb itself.
    library.bind<Content>("rabbit_ladder", {{1, StateAnimation{&Vars::puzzlesolved15, &Vars::open21}}});
    library.bind<RoomMirror>("rabbit_ladder_mirror", {
                                                         .done = &Vars::open21,
                                                         .details = {{"marble", &Vars::puzzlesolved15}},
                                                     });

    // The flags go in MarbleRun's order of loaded, carried and released, so 16 comes before 15.
    // The 8 makes the marble appear in hotspot `m8`, and `grabbed` stays false, which gives the
    // plain slider.
    bindMarbleRun(library, "rabbit_run",
                  {&Vars::A22_hitted, &Vars::puzzlesolved16, &Vars::puzzlesolved15, 8});

    // One of three spanner parts, which share Item::spanner but have a taken flag each; the part
    // in the tin uses span3_taken.
    library.bind<Content>("drum", {
                                      {1, CoverClip{&Vars::open5}},
                                      {"end", PickupSpot{Item::spanner, &Vars::span2_taken, retireCloseUp}},
                                  });
    library.bind<RoomMirror>("drum_mirror", {&Vars::open5, &Vars::span2_taken});
}

}  // namespace sevenlock::level3
