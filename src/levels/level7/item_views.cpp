// What the examine panel shows. The phone is the level's ending.

#include "levels/level7/handle_lock.h"
#include "levels/level7/rooms.h"
#include "levels/patterns/keypad_lock.h"

namespace sevenlock::level7 {
namespace {

/// The strongbox can be opened in any room, so the kitchen with its slate may be the one on screen.
void retireSlate(Content& view) {
    // The lock runs this from the examine panel, so the level has to be reached through the view,
    // and the room may not exist at that moment.
    auto& level = *view.enclosing<HotspotLevel>();
    // The cast gives null when "dor2" is absent or holds something else, and the live hotspot is
    // then left alone. The saved list is changed in both cases, because it is what outlasts the
    // room on screen.
    if (auto* kitchen = dynamic_cast<RoomHolder*>(level.find("dor2"))) kitchen->dor()->retireHotspot(2);
    level.retireFromList(&Vars::MArr2, 2);
}

// Shares frame "s1" with the cover that uses the same "mc3", so that clip shows only once
// puzzlesolved7 is set.
void showSignal(Content& phone) {
    phone.child("mc3").setVisible(phone.level().isSet(&Vars::puzzlesolved7));
}

// By now the keypad has set puzzlesolved8 and dropped the card and the phone. Hiding the close
// button keeps the player from leaving the panel while the ending plays.
void beginRescue(Content& phone) {
    phone.leadsTo(phone.level(), page::final);
    phone.level().child("panel").child("close").hide();
    phone.level().endRun();
}

void endRescue(Content& phone) {
    phone.level().endRun();
    phone.level().gotoAndStop(page::final);
}

}  // namespace

// An item examined here has to stay held while its view still has steps to play, so it is dropped
// only by the last step or by the lock that ends the view.
void bindItemViews(Library& library) {
    // The handles want five presses of m2 and then one of m1. The lock compares the whole entry,
    // so a seventh press can no longer match, and it also needs seen_1 from the slate. The
    // strongbox is used on its own cap first, hence keepsItem; it goes when the silver key is
    // taken, which is also where its row in the item table ends.
    library.bind<InspectView>(
        "strongbox_view",
        {
            {1,
             UseTarget{
                 .item = Item::strongbox, .used = &Vars::broom_hitted, .area = "mc1", .keepsItem = true}},
            {"s1", UseTarget{Item::wheel, &Vars::bro_hitted, "mc"}},
            {"s3", HandleLock{"m2m2m2m2m2m1", &Vars::seen_1, &Vars::puzzlesolved4, retireSlate}},
            {"end", PickupSpot{Item::silverKey, &Vars::cute_taken, dropItem(Item::strongbox)}},
        });

    // Not before the bench: the cutter's screw keeps the coin.
    library.bind<InspectView>(
        "cutter_view",
        {
            {1,
             UseTarget{
                 .item = Item::coin, .used = &Vars::van_hitted, .area = "mc", .needs = &Vars::coin_hitted}},
            {"end", PickupSpot{Item::blade, &Vars::boss_taken, dropItem(Item::cutter)}},
        });

    // The head is knocked clear and then fitted with the haft, so it has to survive its own first
    // use. low_hitted therefore ends no holding; axe_taken does.
    library.bind<InspectView>(
        "axe_head_view",
        {
            {1, UseTarget{.item = Item::axeHead, .used = &Vars::low_hitted, .area = "mc", .keepsItem = true}},
            {2, UseTarget{Item::haft, &Vars::dear_hitted, "mc1"}},
            {"end", PickupSpot{Item::axe, &Vars::axe_taken, dropItem(Item::axeHead)}},
        });

    // Showing the card sets seen_2, the flag that the phone's number field names beside its
    // answer.
    library.bind<InspectView>("card_view", {{1, ClueMarker{&Vars::seen_2}}});

    library.bind<InspectView>(
        "phone_view", {
                          {1, CoverClip{&Vars::open23}},
                          {2, CoverClip{&Vars::open24, "mc4"}},
                          {"s1", Cue{showSignal}},
                          {"s1", CoverClip{&Vars::open27, "mc3"}},
                          {"s2", KeypadLock{.keys = {.first = 1, .letters = "123456789"},
                                            .fields = {{"txt", "867", &Vars::seen_2}},
                                            .confirm = "calls",
                                            .cancel = "canclebtn",
                                            .holdsAnswer = false,
                                            .solved = &Vars::puzzlesolved8,
                                            .onSolve = {dropItem(Item::card), dropItem(Item::phone)}}},
                          {"s4", Cue{beginRescue}},
                          {nextToLastFrame, Cue{endRescue}},
                      });
}

}  // namespace sevenlock::level7
