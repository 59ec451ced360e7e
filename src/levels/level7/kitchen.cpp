// The kitchen, and its stairs to the cellar.

#include "levels/level7/rooms.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/passage_button.h"
#include "levels/patterns/room_mirror.h"

namespace sevenlock::level7 {

namespace {

/// Notes that the slate's clue has been shown, and plays the towel off it the first time.
struct TowelDropped {
    Flag seen;

    bool done(const Level& level) const { return level.isSet(seen); }
    void arm(Content& content) const {
        content.level().set(seen);
        content.advance();
    }
};

}  // namespace

void bindKitchen(Library& library) {
    library.bind<Content>("haft_spot", looseItem(Item::haft, &Vars::wood_taken));
    library.bind<Content>("green_glass_spot", looseItem(Item::greenGlass, &Vars::glass_taken));
    library.bind<Content>("cellar_stairs", {{1, PassageButton{"f7"}}});

    library.bind<Content>("cupboard",
                          {
                              {1, DialLock{.answer = {3, 6, 4, 1},
                                           .needs = &Vars::puzzlesolved1,
                                           .solved = &Vars::puzzlesolved2,
                                           .onSolve = {retireHotspot(&Vars::MArr7, 1), retireCloseUp}}},
                              {nextToLastFrame, Cue{closeCloseUp}},
                          });
    library.bind<RoomMirror>("cupboard_mirror", {&Vars::puzzlesolved2});

    // The first look drops the towel, and the room then shows the slate bare; later looks find it so already.
    library.bind<Content>("slate", {{1, TowelDropped{&Vars::seen_1}}});
    library.bind<RoomMirror>("slate_mirror",
                             {
                                 .done = &Vars::puzzlesolved4,
                                 .details = {{"towel", unless(&Vars::seen_1)}, {"aside", &Vars::seen_1}},
                             });

    library.bind<Content>("scales", {
                                        {1, UseTarget{Item::weight, &Vars::pad_hitted}},
                                        {"end", PickupSpot{Item::knife, &Vars::fla_taken, retireCloseUp}},
                                    });
    library.bind<RoomMirror>("scales_mirror", {&Vars::pad_hitted, &Vars::fla_taken});

    // The oven is frozen shut until the gas is on.
    library.bind<Content>("range", {
                                       {1, WaitFor{&Vars::wd_hitted}},
                                       {2, CoverClip{&Vars::open10}},
                                       {"end", PickupSpot{Item::strongbox, &Vars::fff_taken, hideAtOnce}},
                                   });
}

}  // namespace sevenlock::level7
