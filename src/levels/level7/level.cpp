/*
 * Builds level 7 from tables: which flag starts and ends the holding of each item, how the rooms
 * join, and which binder supplies each group of clips. The base class receives the tables first,
 * and the constructor body then fills the library with the rooms and their contents. Play is
 * driven by the flags in the saved record, which the bound steps set and these tables read. The
 * overrides add small touches around the base class's handling of room changes, pick-ups and a
 * finished game.
 */
#include "levels/level7/level.h"

#include "levels/level7/rooms.h"

namespace sevenlock::level7 {

namespace {

/// Each take of a single item, and what ends it.
const std::vector<Holding> takes{
    {Item::knob, &Vars::gan_taken, {&Vars::gan_hitted}},
    {Item::knob, &Vars::box_taken, {&Vars::box_hitted}},
    {Item::spanner, &Vars::span_taken, {&Vars::span_hitted}},
    {Item::haft, &Vars::wood_taken, {&Vars::dear_hitted}},
    {Item::lever, &Vars::liver_taken, {&Vars::liver_hitted}},
    {Item::gasKey, &Vars::wg_taken, {&Vars::wd_hitted}},
    {Item::wheel, &Vars::ddd_taken, {&Vars::bro_hitted}},
    {Item::strongbox, &Vars::fff_taken, {&Vars::cute_taken}},
    {Item::blowtorch, &Vars::yellow_taken, {&Vars::fire_hitted}},
    {Item::grip, &Vars::hany_taken, {&Vars::but_hitted}},
    {Item::cutter, &Vars::cutter_taken, {&Vars::boss_taken}},
    {Item::silverKey, &Vars::cute_taken, {&Vars::key_hitted}},
    {Item::icePick, &Vars::pin_taken, {&Vars::kr_hitted}},
    {Item::axeHead, &Vars::ksr_taken, {&Vars::axe_taken}},
    {Item::axe, &Vars::axe_taken, {&Vars::axe_hitted}},
    {Item::clockKey, &Vars::key11_taken, {&Vars::button1_hitted}},
    {Item::coin, &Vars::coin_taken, {&Vars::van_hitted}},
    {Item::yellowRope, &Vars::roap_taken, {&Vars::fm4_hitted}},
    {Item::redRope, &Vars::roap2_taken, {&Vars::fm2_hitted}},
    {Item::greenGlass, &Vars::glass_taken, {&Vars::fm1_hitted}},
    {Item::blueGlass, &Vars::glass2_taken, {&Vars::fm3_hitted}},
    {Item::blade, &Vars::boss_taken, {&Vars::tan_hitted}},
    {Item::magnet, &Vars::miss_taken, {&Vars::love_hitted}},
    {Item::lighter, &Vars::ss_taken, {&Vars::heative_hitted}},
    {Item::bulb, &Vars::pina_taken, {&Vars::led_hitted}},
    {Item::weight, &Vars::live_taken, {&Vars::pad_hitted}},
    {Item::knife, &Vars::fla_taken, {&Vars::nife_hitted}},
    {Item::phone, &Vars::phone_taken, {&Vars::puzzlesolved8}},
    {Item::card, &Vars::car_taken, {&Vars::puzzlesolved8}},
    {Item::redKey, &Vars::dass_taken, {&Vars::god_hitted}},
};

}  // namespace

// The knob has two rows in the takes, since it is found and used twice, while the bullets are a
// stack with three pairs of flags and a count from 0 to 3. The side links are not all mutual: f8
// leads right to f3, but left of f3 is f2, so the way back down is through f1, whose cellar stairs
// open f7. Item::count equals the last item, 30, because the numbering starts at 1.
Level7::Level7(const LevelContext& context, Vars& vars)
    : HotspotLevel(context, vars,
                   {
                       .folder = "level7",
                       .total = Item::count,
                       .views = {{Item::strongbox, 2},
                                 {Item::cutter, 3},
                                 {Item::axeHead, 4},
                                 {Item::phone, 5},
                                 {Item::card, 6}},
                       .playUnmutes = true,
                       .stacks = {{Item::bullet,
                                   &Vars::bulletCount,
                                   {&Vars::bullet1_taken, &Vars::bullet2_taken, &Vars::bullet3_taken},
                                   {&Vars::bullet1_hitted, &Vars::bullet2_hitted, &Vars::bullet3_hitted}}},
                       .holdings = takes,
                   },
                   {
                       .rooms =
                           {
                               {.label = "main", .right = "f1", .hotspots = &Vars::MArr1},
                               {.label = "f1", .left = "main", .right = "f2", .hotspots = &Vars::MArr2},
                               {.label = "f2", .left = "f1", .right = "f3", .hotspots = &Vars::MArr3},
                               {.label = "f3", .left = "f2", .right = "f9", .hotspots = &Vars::MArr4},
                               {.label = "f7", .left = "f1", .right = "f8", .hotspots = &Vars::MArr5},
                               {.label = "f8", .left = "f7", .right = "f3", .hotspots = &Vars::MArr6},
                               {.label = "f9", .left = "f3", .hotspots = &Vars::MArr7},
                           },
                       .pickUpGlow = {.colour = 0xFFFFFF, .blur = 5, .strength = 2},
                   }) {
    // These labels must match the room table above: "f7" there needs "room_f7" here. A room added
    // to one list has to be added to the other.
    for (const char* room : {"main", "f1", "f2", "f3", "f7", "f8", "f9"}) {
        bindRoom(library, std::string("room_") + room, {.zoom = 1ms});
    }
    // The braced list works because the eight binders share one signature, taking a Library& and
    // returning nothing. A new binder does nothing until it is named here.
    for (const auto bind : {bindHall, bindKitchen, bindTrophyRoom, bindWorkshop, bindCellar, bindIceCellar,
                            bindVeranda, bindItemViews}) {
        bind(library);
    }
}

/// A game saved while the rescue was on its way has nothing left to play.
void Level7::setUpRun() {
    // The keypad sets this flag before the rescue plays and drops the phone along with it, so a
    // game resumed in between could not make the call again.
    if (vars<Vars>().puzzlesolved8) gotoAndStop(page::final);
}

// Also notes in the record where the player stands, after the base class has done its part.
void Level7::enterRoom(bool firstOfRun) {
    HotspotLevel::enterRoom(firstOfRun);
    // Despite its name, the field takes a label, such as "f3", and not a number.
    record().ZoomCount = currentLabel();
}

/// The count does not spin in with the first bullet.
void Level7::pickUp(Clip& picture, int item) {
    // The base class goes first, so that the hiding of the count is the last change made to the
    // bullet's clip here.
    HotspotLevel::pickUp(picture, item);
    if (item == Item::bullet) itemClip(item).child("gtxt").hide();
}

// The badges are refreshed only once the spin is over, which is the counterpart to the count
// hidden in pickUp. It runs for any item, not just the bullets.
void Level7::finishPickUpSpin(int item) {
    HotspotLevel::finishPickUpSpin(item);
    refreshBadges();
}

// Unlike the other overrides, this one does its own work before calling the base class.
void Level7::finishAnotherPieceSparkle(int item) {
    // The sparkle clip is shared by the whole strip, so it is moved to the item in question before
    // the base class carries on.
    stripContent().child("anim").moveTo(itemClip(item).position());
    HotspotLevel::finishAnotherPieceSparkle(item);
}

}  // namespace sevenlock::level7
