// The hall, with its hearth and the hatch over the gas main.

#include "levels/level7/rooms.h"
#include "levels/patterns/passage_button.h"
#include "levels/patterns/room_mirror.h"

namespace sevenlock::level7 {

// These two items serve the chest below: the knob is its first step and the spanner its second.
void bindHall(Library& library) {
    library.bind<Content>("knob_spot", looseItem(Item::knob, &Vars::gan_taken));
    library.bind<Content>("spanner_spot", looseItem(Item::spanner, &Vars::span_taken));

    // The cover has no flag, so only the fire itself is recorded. `heative_hitted` is also what
    // the cellar's fusebox needs before its dials work.
    library.bind<Content>("hearth", {
                                        {1, CoverClip{.area = "mc1"}},
                                        {2, UseTarget{Item::lighter, &Vars::heative_hitted, "mc"}},
                                    });
    library.bind<RoomMirror>("hearth_mirror", {&Vars::heative_hitted});

    // The axe splits the stump, and the clock key is on offer only when that has played out.
    // Taking the key retires the close-up, as nothing else is left in it.
    library.bind<Content>("stump", {
                                       {1, UseTarget{Item::axe, &Vars::axe_hitted}},
                                       {"end", PickupSpot{Item::clockKey, &Vars::key11_taken, retireCloseUp}},
                                   });
    // Once the key is out, the split halves go and the bare stump is left.
    library.bind<RoomMirror>("stump_mirror", {.done = &Vars::axe_hitted,
                                              .taken = &Vars::key11_taken,
                                              .details = {{"split", unless(&Vars::key11_taken)},
                                                          {"cleared", &Vars::key11_taken}}});

    // The chest gives the knob for the release, which opens the hatch and uncovers the kitchen door.
    library.bind<Content>("chest", {
                                       {1, UseTarget{Item::knob, &Vars::gan_hitted, "mc6"}},
                                       {"s8", UseTarget{Item::spanner, &Vars::span_hitted, "mc"}},
                                       {"s1", CoverClip{&Vars::open1, "mc1"}},
                                       {"s2", CoverClip{&Vars::open2, "mc2"}},
                                       {"s3", CoverClip{&Vars::open3, "mc3"}},
                                       {"end", PickupSpot{Item::knob, &Vars::box_taken, retireCloseUp}},
                                   });
    // The details vanish in the order of the chest's steps. With the knob and spanner used but no
    // drawer open, `door` and `bar` are gone while `drawer1` and `drawer2` still show. The third
    // drawer has no detail, because `open3` is the finished state itself.
    library.bind<RoomMirror>("chest_mirror", {
                                                 .done = &Vars::open3,
                                                 .taken = &Vars::box_taken,
                                                 .details = {{"door", unless(&Vars::gan_hitted)},
                                                             {"bar", unless(&Vars::span_hitted)},
                                                             {"drawer1", unless(&Vars::open1)},
                                                             {"drawer2", unless(&Vars::open2)}},
                                             });

    // Only a hatch that still shows its lid opens it: an edited save may have the valve turned already.
    const auto openHatch = [](Content& release) {
        // The lookup may find nothing, and then the hatch is left as it stands. Playing from frame
        // 2 passes the wait on the lid's first frame and goes straight to the cue that sets
        // `open8`.
        if (Clip* lid = containerOf(release).child("xxx").find("xx")) lid->gotoAndPlay(2);
    };
    // Both knobs are the same item to the strip. `needs` holds the release back until the first
    // has been used on the chest, or the player could spend it here and never open the chest. The
    // valve's flag `open7` is set before the closing cue, which starts the lid only after closing
    // the view.
    library.bind<Content>("release", {
                                         {1, UseTarget{.item = Item::knob,
                                                       .used = &Vars::box_hitted,
                                                       .area = "mc",
                                                       .needs = &Vars::gan_hitted}},
                                         {"s1", CoverClip{&Vars::open7, "mc1", retireCloseUp}},
                                         {nextToLastFrame, Cue{{closeCloseUp, openHatch}}},
                                     });
    library.bind<RoomMirror>("release_mirror",
                             {.done = &Vars::open7, .details = {{"knob", &Vars::box_hitted}}});

    // The door stands beside the lid in their common container, so it is reached from there and
    // moved to its uncovered frame by hand. The doorway's mirror covers later visits.
    const auto showDoor = [](Content& lid) { containerOf(lid).child("dr").gotoAndStop(2); };
    // `open7` starts the lid and `open8` marks it as opened. The flag is set on frame 2, as the
    // movement begins, so leaving the room halfway still counts as open.
    library.bind<Content>("hatch_lid", {
                                           {1, StateAnimation{&Vars::open7, &Vars::open8}},
                                           {2, Cue{{setFlag(&Vars::open8), showDoor}}},
                                       });
    library.bind<RoomMirror>("doorway", {&Vars::open8});
    // The passage exists only at the end of the opening, so the door can't be walked through while
    // it still moves.
    library.bind<Content>("kitchen_door", {{1, CoverClip{&Vars::open9}}, {"end", PassageButton{"f1", "g1"}}});

    // The lever in the hatch lets the gas through to the cock, whose box the cellar's switch unlocks.
    const auto startGas = [](Content& valve) { containerOf(valve).child("xxx").gotoAndPlay(2); };
    // The lever needs `open8`, so it can't go in while the lid is shut. The gas is started at the
    // next-to-last frame, when the lever has finished moving.
    library.bind<Content>("hatch_valve", {
                                             {1, UseTarget{.item = Item::lever,
                                                           .used = &Vars::liver_hitted,
                                                           .area = "mc",
                                                           .needs = &Vars::open8}},
                                             {nextToLastFrame, Cue{startGas}},
                                         });
    // Two ways lead to frame 2: the lever's cue plays the clip from there, and `liver_hitted`
    // starts it if the room is built with the lever in but `open17` not yet set. Either way
    // `open17` is set, which the cock needs.
    library.bind<Content>("hatch", {
                                       {1, StateAnimation{&Vars::liver_hitted, &Vars::open17}},
                                       {2, Cue{setFlag(&Vars::open17)}},
                                   });

    // The switch in the cellar sets `open11`, and `open12` marks that the shutter has moved. The
    // callback then makes the cock's spot live, so it can't be opened behind a closed shutter.
    library.bind<Content>("cock_shutter",
                          {
                              {1, StateAnimation{&Vars::open11, &Vars::open12,
                                                 [](Content& box) { containerOf(box).makeLive(2); }}},
                          });
    // Two conditions meet here: the shutter, from the cellar's switch, and `open17`, from the
    // lever in the hatch. The gas key, itself found in the cellar, is refused until the gas has
    // come through.
    library.bind<Content>("cock", {
                                      {1, UseTarget{.item = Item::gasKey,
                                                    .used = &Vars::wd_hitted,
                                                    .area = "mc",
                                                    .needs = &Vars::open17,
                                                    .onUse = retireCloseUp}},
                                  });
    // Shows `open17`, the same flag that the cock tests, so the gauge tells the player when the
    // key will work.
    library.bind<RoomMirror>("cock_gauge", {&Vars::open17});
    library.bind<RoomMirror>("cock_mirror", {&Vars::wd_hitted});
}

}  // namespace sevenlock::level7
