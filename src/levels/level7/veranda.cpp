// The veranda.

#include "levels/level7/rooms.h"
#include "levels/patterns/drag_slider.h"
#include "levels/patterns/room_mirror.h"

namespace sevenlock::level7 {

// These close-ups trade items with the workshop: the larder wants the grip from its locker and the
// bench the coin from its cuckoo mirror, while both ropes go to its pulleys and the magnet to its
// drain.
void bindVeranda(Library& library) {
    // The gate is closed at the mark itself, because the slider's default pause of 200 ms leaves
    // it open and the reveal closes it only afterwards. Once `puzzlesolved1` is set, a reopened
    // larder is restored straight to its last frame, so the closing Cue before it does not run
    // again.
    library.bind<Content>(
        "larder", {
                      {1, UseTarget{Item::grip, &Vars::but_hitted, "mc"}},
                      {"s1", DragSlider{.reached = &Vars::puzzlesolved1,
                                        .onReach = [](Content& larder) { larder.level().closeInputGate(); },
                                        .movesBack = true}},
                      {nextToLastFrame, Cue{closeCloseUp}},
                  });
    library.bind<RoomMirror>("larder_mirror",
                             {.done = &Vars::puzzlesolved1, .details = {{"grip", &Vars::but_hitted}}});

    // `open21` is also what the safe in the trophy room needs: until it is set, the safe's dials
    // turn but cannot solve it.
    library.bind<Content>("lightbox", {
                                          {1, UseTarget{Item::bulb, &Vars::led_hitted, "mc3"}},
                                          {2, CoverClip{&Vars::open21}},
                                      });
    library.bind<RoomMirror>("lightbox_mirror",
                             {.done = &Vars::open21, .details = {{"bulb", &Vars::led_hitted}}});

    // The coin only turns the screws: it is out of the strip for that long, and then wanted for the cutter.
    const auto coinAlpha = [](double alpha) {
        // `alpha` is captured by value, since the returned action runs long after this call has
        // ended.
        return [alpha](Content& bench) { bench.level().itemClip(Item::coin).setAlpha(alpha); };
    };
    // The coin is made visible again before the close-up closes, while the bench is still in place
    // to reach the level through.
    library.bind<Content>("bench", {
                                       {1, UseTarget{.item = Item::coin,
                                                     .used = &Vars::coin_hitted,
                                                     .area = "mc",
                                                     .keepsItem = true,
                                                     .onUse = {coinAlpha(0), retireCloseUp}}},
                                       {nextToLastFrame, Cue{{coinAlpha(1), closeCloseUp}}},
                                   });
    // Two steps share the frame `end`, and both are armed there in this order. The second names
    // its own picture, `pt2`, to keep the ropes apart.
    library.bind<Content>(
        "bench_mirror",
        {
            {1, WaitFor{&Vars::coin_hitted}},
            {"end", PickupSpot{Item::yellowRope, &Vars::roap_taken}},
            {"end", PickupSpot{.item = Item::redRope, .taken = &Vars::roap2_taken, .picture = "pt2"}},
        });

    library.bind<Content>("tackle", {
                                        {1, CoverClip{.area = "mc1"}},
                                        {2, UseTarget{Item::silverKey, &Vars::key_hitted, "mc"}},
                                        {"end", PickupSpot{Item::icePick, &Vars::pin_taken, retireCloseUp}},
                                    });
    library.bind<RoomMirror>("tackle_mirror", {&Vars::key_hitted, &Vars::pin_taken});

    // Retired as soon as the blade is used, because the magnet lies in the mirror. The tackle
    // above holds its prize inside, and so is retired only when the ice pick is taken.
    library.bind<Content>(
        "parcel",
        {
            {1,
             UseTarget{.item = Item::blade, .used = &Vars::tan_hitted, .area = "mc", .onUse = retireCloseUp}},
            {nextToLastFrame, Cue{closeCloseUp}},
        });
    library.bind<Content>("parcel_mirror", {
                                               {1, WaitFor{&Vars::tan_hitted}},
                                               {"end", PickupSpot{Item::magnet, &Vars::miss_taken}},
                                           });
}

}  // namespace sevenlock::level7
