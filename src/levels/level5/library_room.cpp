// The library.

#include "levels/level5/rooms.h"
#include "levels/patterns/keypad_lock.h"

namespace sevenlock::level5 {

// The rooms depend on one another through the shared flags in Vars, so a flag renamed or set
// elsewhere can leave a lock here unsolvable.
void bindLibrary(Library& library) {
    bindRoom(library, "room_f9");

    library.bind<Content>("coin_box_spot", {{1, PickupSpot{Item::coinBox, &Vars::mobile_taken}}});
    library.bind<Content>("wallet_spot", {{1, PickupSpot{Item::wallet, &Vars::note_taken}}});
    library.bind<Content>("winding_key_spot", {{1, PickupSpot{Item::windingKey, &Vars::tent_taken}}});

    // The steps follow one another along the timeline: the pen, then the cover, then the two
    // passwords. The first field needs both coin_hitted, which the shop's oracle sets, and seen_3,
    // while the second needs only seen_2. Solving drops the card and retires hotspot 5 of room f7
    // and hotspot 5 of the shop.
    library.bind<Content>(
        "computer", {
                        {1, UseTarget{Item::pen, &Vars::pen_hitted}},
                        {"s1", CoverClip{.open = &Vars::open2, .opensOn = Event::press}},
                        {"s2", KeypadLock{.keys = {"t", 1, "ASDFGHJKLQWERTYUIOPZXCVBNM"},
                                          .fields = {{"txt1", "VORN", {&Vars::coin_hitted, &Vars::seen_3}},
                                                     {"txt", "MOSKUV", &Vars::seen_2}},
                                          .confirm = "sent1",
                                          .solved = &Vars::over4,
                                          .onSolve = {dropItem(Item::card), retireHotspot(&Vars::MArr5, 5),
                                                      retireHotspot(&Vars::MArr1, 5)}}},
                    });
    // The cover is drawn while open2 is still unset, hence the unless, whereas the pen appears
    // once pen_hitted is set.
    library.bind<RoomMirror>("computer_mirror",
                             {
                                 .done = &Vars::over4,
                                 .details = {{"pen", &Vars::pen_hitted}, {"cover", unless(&Vars::open2)}},
                             });

    // The brooch waits at "end", past the step that uses the strip. The parlour's casket lock
    // drops it again when solved.
    library.bind<Content>("music_box", {
                                           {1, UseTarget{Item::musicStrip, &Vars::paper_hitted}},
                                           {"end", PickupSpot{Item::brooch, &Vars::btt_taken, retireCloseUp}},
                                       });
    library.bind<RoomMirror>("music_box_mirror", {&Vars::paper_hitted, &Vars::btt_taken});

    // The star won here fills one of the three sockets of the shop's exit panel.
    library.bind<Content>("jewelled_egg",
                          {
                              {1, UseTarget{Item::windingKey, &Vars::yell_hitted}},
                              {"end", PickupSpot{Item::star, &Vars::std_taken, retireCloseUp}},
                          });
    library.bind<RoomMirror>("jewelled_egg_mirror", {&Vars::yell_hitted, &Vars::std_taken});
}

}  // namespace sevenlock::level5
