/*
 * Assembles Level 5 from its tables and its rooms' bindings, and adds the start of the escape.
 * Each row of the holdings table pairs an item with the flag that gives it and the flag that ends
 * it, so what the player holds can be worked out from the saved flags. For example, the laser is
 * held while lesar_taken is set and lcd_hitted is not. The rooms and views set those same flags,
 * so a new use of an item has to be matched here.
 */
#include "levels/level5/level.h"

#include "levels/level5/rooms.h"
#include "levels/patterns/finale_clip.h"

namespace sevenlock::level5 {

namespace {

/// Each take of a single item, and what ends it.
const std::vector<Holding> takes{
    {Item::ruby, &Vars::red_taken, {&Vars::red1_hitted}},
    {Item::quartz, &Vars::rose_taken, {&Vars::red2_hitted}},
    {Item::emerald, &Vars::green_taken, {&Vars::red3_hitted}},
    {Item::cutter, &Vars::cutter_taken, {&Vars::cutterfly_hitted}},
    {Item::firstTile, &Vars::pieace1_taken, {&Vars::box1_hitted}},
    {Item::pen, &Vars::pen_taken, {&Vars::pen_hitted}},
    {Item::card, &Vars::card_taken, {&Vars::over4}},
    {Item::secondTile, &Vars::pieace2_taken, {&Vars::box2_hitted}},
    {Item::zipPull, &Vars::zip_taken, {&Vars::zip_hitted}},
    {Item::laser, &Vars::lesar_taken, {&Vars::lcd_hitted}},
    {Item::cappedCan, &Vars::spray_taken, {&Vars::live_taken}},
    {Item::sprayPaint, &Vars::live_taken, {&Vars::spray_hitted}},
    {Item::coinBox, &Vars::mobile_taken, {&Vars::coin_hitted}},
    {Item::hare, &Vars::dts1_taken, {&Vars::head4_hitted}},
    {Item::fox, &Vars::dts2_taken, {&Vars::head3_hitted}},
    {Item::cat, &Vars::dts3_taken, {&Vars::head2_hitted}},
    {Item::owl, &Vars::dts4_taken, {&Vars::head1_hitted}},
    {Item::ring, &Vars::ring_taken, {&Vars::mond_taken}},
    {Item::diamond, &Vars::mond_taken, {&Vars::fly_hitted}},
    {Item::tablet, &Vars::tab_taken, {&Vars::tab_hitted}},
    {Item::knife, &Vars::nife_taken, {&Vars::nife_hitted}},
    {Item::book, &Vars::book_taken, {&Vars::yellow_taken}},
    {Item::printingPlate, &Vars::yellow_taken, {&Vars::print_hitted}},
    {Item::pearlButton, &Vars::tsr1_taken, {&Vars::but_hitted}},
    {Item::tracing, &Vars::tsr2_taken, {&Vars::puzzlesolved10}},
    {Item::wallet, &Vars::note_taken, {&Vars::paper_taken}},
    {Item::musicStrip, &Vars::paper_taken, {&Vars::paper_hitted}},
    {Item::brooch, &Vars::btt_taken, {&Vars::puzzlesolved9}},
    {Item::heart, &Vars::love1_taken, {&Vars::load1_hitted}},
    {Item::windingKey, &Vars::tent_taken, {&Vars::yell_hitted}},
    {Item::star, &Vars::std_taken, {&Vars::load2_hitted}},
    {Item::moon, &Vars::jump_taken, {&Vars::load3_hitted}},
    {Item::masterKey, &Vars::kk_taken, {&Vars::but1_hitted}},
};

}  // namespace

// The rooms form one line from "main" to "f10", and the labels jump from "f3" to "f7". Each right
// arrow is matched by the next room's left one, so a room put in between changes both neighbours.
// The hotspot lists are numbered by position and not by label: "f7" uses MArr5. The last room has
// no list. Only the eight items under views have a frame to be examined in.
Level5::Level5(const LevelContext& context, Vars& vars)
    : HotspotLevel(context, vars,
                   {.folder = "level5",
                    .total = Item::count,
                    .views = {{Item::card, 2},
                              {Item::cappedCan, 3},
                              {Item::coinBox, 4},
                              {Item::ring, 5},
                              {Item::book, 6},
                              {Item::wallet, 7},
                              {Item::brooch, 8},
                              {Item::tracing, 9}},
                    .holdings = takes},
                   {.rooms = {{.label = "main", .right = "f1", .hotspots = &Vars::MArr1},
                              {.label = "f1", .left = "main", .right = "f2", .hotspots = &Vars::MArr2},
                              {.label = "f2", .left = "f1", .right = "f3", .hotspots = &Vars::MArr3},
                              {.label = "f3", .left = "f2", .right = "f7", .hotspots = &Vars::MArr4},
                              {.label = "f7", .left = "f3", .right = "f8", .hotspots = &Vars::MArr5},
                              {.label = "f8", .left = "f7", .right = "f9", .hotspots = &Vars::MArr6},
                              {.label = "f9", .left = "f8", .right = "f10", .hotspots = &Vars::MArr7},
                              {.label = "f10", .left = "f9"}}}) {
    // The base class is already built here, so its library can take the bindings.
    bindShop(library);
    bindParlour(library);
    bindGallery(library);
    bindCellar(library);
    bindAtticWorkshop(library);
    bindObservatory(library);
    bindLibrary(library);
    bindItemViews(library);
    // The flag that ends the master key's holding also triggers the finale, and open30 records
    // that it has begun.
    library.bind<FinaleClip>(
        "finale", {.trigger = &Vars::but1_hitted, .begun = &Vars::open30, .hiddenArrow = "Left_btn"});
}

// The extra step applies only in the last room, between the use of the master key and the start of
// the finale. A game continued with but1_hitted set and open30 clear passes through it again,
// while one with both set does not.
void Level5::enterRoom(bool firstOfRun) {
    HotspotLevel::enterRoom(firstOfRun);
    // The escape begins with the sound of the key being spent, and with nothing selected. The key left the
    // strip when it was used; an item pressed since then, as after a continue, stays held.
    if (currentLabel() == "f10" && vars<Vars>().but1_hitted && !vars<Vars>().open30) {
        playSound("Button");
        removeFromStrip(Item::masterKey);
    }
}

// Once freeCoin has set open28, examining the coin box does nothing, so its view cannot be opened
// again. The item number stays the same, and its holding runs on until coin_hitted. Every other
// item goes straight to the base class.
void Level5::examine(int item) {
    // Once open, the box is only a coin to be selected.
    if (item != Item::coinBox || !vars<Vars>().open28) HotspotLevel::examine(item);
}

}  // namespace sevenlock::level5
