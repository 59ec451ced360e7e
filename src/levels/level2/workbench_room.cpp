// The workbench room.

#include "levels/level2/rooms.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/socket_set.h"

namespace sevenlock::level2 {

// Spots here feed one another, so a changed item reaches beyond its own spot: the hammer from
// five_dial_lock is used at hammer_spot, and the brassNut from try_spot fits the first socket of
// nut_filler. A mirror reads the same flags as its close-up, which keeps the room picture in step
// with it.
void bindWorkbenchRoom(Library& library) {
    bindRoom(library, "room_main");

    library.bind<Content>("roller3_spot", {{1, PickupSpot{Item::blueRoller, &Vars::roll3_taken}}});
    library.bind<Content>("wire_spot", {{1, PickupSpot{Item::redWire, &Vars::wire_taken}}});

    // One list serves both the sockets and the mirror, so the order matters: reordering it for one
    // user alone would make the room show oil on a different cup from the one filled.
    const std::initializer_list<Flag> oilCups{
        &Vars::rank1_hitted,  &Vars::rank2_hitted,  &Vars::rank3_hitted,  &Vars::rank4_hitted,
        &Vars::rank5_hitted,  &Vars::rank6_hitted,  &Vars::rank7_hitted,  &Vars::rank8_hitted,
        &Vars::rank9_hitted,  &Vars::rank10_hitted, &Vars::rank11_hitted, &Vars::rank12_hitted,
        &Vars::rank13_hitted, &Vars::rank14_hitted, &Vars::rank15_hitted, &Vars::rank16_hitted};
    // The frames follow the work: cover, two nuts, sixteen cups, pickup. The nut step has no
    // allFilled flag, so anything that waits for both nuts must test nut1_hitted and nut2_hitted
    // together.
    library.bind<Content>("nut_filler",
                          {
                              {1, CoverClip{.open = &Vars::open4, .area = "mc2"}},
                              {2, SocketSet{.sockets = {{Item::brassNut, &Vars::nut1_hitted},
                                                        {Item::steelNut, &Vars::nut2_hitted}},
                                            .area = "mc1"}},
                              {3, SocketSet{.sockets = socketsFor(Item::oilCan, oilCups),
                                            .allFilled = &Vars::all_hitted,
                                            .area = "mc3",
                                            .stem = "d"}},
                              {"end", PickupSpot{Item::greenRoller, &Vars::roll2_taken, retireAndClose}},
                          });
    library.bind<SocketAnimation>("oil_cup");
    // Used in both senses below: the shutter shows until both nuts are in, and the cups from then
    // on. With only nut1_hitted set, the shutter is still there.
    const Condition bothNuts{&Vars::nut1_hitted, &Vars::nut2_hitted};
    RoomMirror::Config oiler{
        .done = &Vars::all_hitted,
        .taken = &Vars::roll2_taken,
        .details = {{"nut1", &Vars::nut1_hitted},
                    {"nut2", &Vars::nut2_hitted},
                    {"door", unless(&Vars::open4)},
                    {"shutter", unless(bothNuts)},
                    {"cups", bothNuts}},
    };
    // Pairs number 1 with rank1_hitted and so on up to 16 with rank16_hitted. It must run before
    // oiler is moved into the binding, or the cups would be missing from the mirror.
    for (int cup = 1; const Flag oiled : oilCups) oiler.details.push_back({numbered("oil", cup++), oiled});
    library.bind<RoomMirror>("nut_filler_mirror", std::move(oiler));

    library.bind<Content>("hammer_spot",
                          {
                              {1, UseTarget{Item::hammer, &Vars::hammer_hitted}},
                              {"end", PickupSpot{Item::crank, &Vars::strong_taken, retireAndClose}},
                          });
    library.bind<RoomMirror>("hammer_spot_mirror", {&Vars::hammer_hitted, &Vars::strong_taken});

    // This is the one UseTarget in the room that sets keepsItem, so trying_hitted must not be read
    // as the end of the spanner.
    library.bind<Content>(
        "try_spot",
        {
            {1, UseTarget{.item = Item::spanner, .used = &Vars::trying_hitted, .keepsItem = true}},
            {"end", PickupSpot{Item::brassNut, &Vars::g1_taken, retireAndClose}},
        });
    library.bind<RoomMirror>("try_spot_mirror", {&Vars::trying_hitted, &Vars::g1_taken});

    // The dials need seen_2 as well as the row 3, 1, 5, 2, 4. The hammer is a separate pickup on
    // the last frame, so puzzlesolved5 can be set while hammer_taken is still clear.
    library.bind<Content>("five_dial_lock",
                          {
                              {1, CoverClip{&Vars::open8}},
                              {2, DialLock{.answer = {3, 1, 5, 2, 4},
                                           .needs = &Vars::seen_2,
                                           .waits = true,
                                           .solved = &Vars::puzzlesolved5,
                                           .onSolve = dropItem(Item::card)}},
                              {"end", PickupSpot{Item::hammer, &Vars::hammer_taken, retireAndClose}},
                          });
    library.bind<RoomMirror>("five_dial_lock_mirror", {
                                                          .done = &Vars::puzzlesolved5,
                                                          .taken = &Vars::hammer_taken,
                                                          .details = {{"opened", &Vars::open8}},
                                                      });

    library.bind<Content>("torch_spot",
                          {
                              {1, UseTarget{Item::torch, &Vars::torch_hitted}},
                              {"end", PickupSpot{Item::meter, &Vars::meter_taken, retireAndClose}},
                          });
    library.bind<RoomMirror>("torch_spot_mirror", {&Vars::torch_hitted, &Vars::meter_taken});
}

}  // namespace sevenlock::level2
