/*
 * Sets up the level from tables and moves its items. The constructor hands HotspotLevel the rooms,
 * stacks and holdings, then binds each room's clips into the library. Both kinds of pickup go
 * through lift, which shows the item in the shared clip called, and finish in endPickUp, which
 * hides it again. Only pickUp holds the item, closes the input gate and flies the picture to a
 * slot.
 */
#include "levels/level3/level.h"

#include "engine/strip_controls.h"
#include "levels/level3/rooms.h"

namespace sevenlock::level3 {
namespace {

constexpr Time flightTime = 300ms;

/// Each take of a single item, and what ends it.
const std::vector<Holding> takes{
    {Item::leaflet, &Vars::A1_taken, {&Vars::puzzlesolved1}},
    {Item::funnel, &Vars::A2_taken, {&Vars::A1_hitted}},
    {Item::jug, &Vars::A3_taken, {&Vars::A2_hitted}},
    {Item::hammer, &Vars::A4_taken, {&Vars::A3_hitted}},
    {Item::tin, &Vars::A5_taken, {&Vars::span3_taken}},
    {Item::crank, &Vars::A6_taken, {&Vars::A4_hitted}},
    {Item::casket, &Vars::A7_taken, {&Vars::A10_taken}},
    {Item::brassKey, &Vars::A8_taken, {&Vars::A5_hitted}},
    {Item::saw, &Vars::A9_taken, {&Vars::A6_hitted}},
    {Item::crowbar, &Vars::A10_taken, {&Vars::A7_hitted}},
    {Item::screwdriver, &Vars::A11_taken, {&Vars::A8_hitted}},
    {Item::pliers, &Vars::A12_taken, {&Vars::A9_hitted}},
    {Item::winder, &Vars::A13_taken, {&Vars::A15_hitted}},
    {Item::blueprint, &Vars::A14_taken, {&Vars::puzzlesolved5}},
    {Item::fuse, &Vars::A15_taken, {&Vars::A10_hitted}},
    {Item::coin, &Vars::A16_taken, {&Vars::A12_hitted}},
    {Item::cog, &Vars::A17_taken, {&Vars::A13_hitted}},
    {Item::magnet, &Vars::A18_taken, {&Vars::A14_hitted}},
    {Item::egg, &Vars::A19_taken, {&Vars::A20_taken}},
    {Item::valveWheel, &Vars::A20_taken, {&Vars::A16_hitted}},
    {Item::starToken, &Vars::A21_taken, {&Vars::A17_hitted}},
    {Item::moonToken, &Vars::A22_taken, {&Vars::A18_hitted}},
    {Item::doorKey, &Vars::A24_taken, {&Vars::A21_hitted}},
};

}  // namespace

// Flags listed here are the same ones that the rooms set, so the tables and the bindings must
// change together. For example, the marble stack counts A19_hitted, given to the bear run, as a
// use. The values in views are frames of the clip panel, as examine shows.
Level3::Level3(const LevelContext& context, Vars& vars)
    : HotspotLevel(context, vars,
                   {
                       .folder = "level3",
                       .total = Item::count,
                       .slots = Vars::lastSlot + 1,
                       .music = "gameSound",
                       .views = {{Item::leaflet, 2},
                                 {Item::tin, 3},
                                 {Item::casket, 4},
                                 {Item::blueprint, 5},
                                 {Item::egg, 6}},
                       .stacks = {{Item::spanner,
                                   &Vars::spanCount,
                                   {&Vars::span1_taken, &Vars::span2_taken, &Vars::span3_taken},
                                   {&Vars::span1_hitted, &Vars::span2_hitted, &Vars::span3_hitted}},
                                  {Item::rocket,
                                   &Vars::rocketCount,
                                   {&Vars::rocket1_taken, &Vars::rocket2_taken, &Vars::rocket3_taken,
                                    &Vars::rocket4_taken},
                                   {&Vars::rocket1_hitted, &Vars::rocket2_hitted, &Vars::rocket3_hitted,
                                    &Vars::rocket4_hitted}},
                                  {Item::marble,
                                   &Vars::redCount,
                                   {&Vars::red1_taken, &Vars::red2_taken},
                                   {&Vars::A19_hitted, &Vars::A22_hitted}}},
                       .holdings = takes,
                   },
                   {
                       .rooms =
                           {
                               {.label = "main", .left = "main", .right = "f1", .hotspots = &Vars::MArr1},
                               {.label = "f1", .left = "main", .right = "f2", .hotspots = &Vars::MArr2},
                               {.label = "f2", .left = "f1", .right = "f3", .hotspots = &Vars::MArr3},
                           },
                   }) {
    library.bind<InventoryScroller>("strip", {
                                                 .page = {0, -390},
                                                 .pages = 5,
                                                 .duration = 500ms,
                                                 .nextButton = "Up_Arr",
                                                 .previousButton = "Down_Arr",
                                                 .previousEvent = Event::click,
                                             });
    // The base class has to be built before these calls, because they fill its library.
    bindWorkshop(library);
    bindBoilerRoom(library);
    bindAttic(library);
    bindPanels(library);
}

void Level3::pressArrow(std::string_view arrow) {
    // The qualified name picks the base class version, so this call doesn't go to the
    // selectNothing defined below.
    if (arrow == "Right_btn") Level::selectNothing();
    playSound("Button");
    goToRoom(targetOf(arrow));
}

void Level3::paint() {
    // Does nothing if dor2 is absent or isn't a RoomHolder, since the cast then gives null.
    if (auto* holder = dynamic_cast<RoomHolder*>(find("dor2"))) holder->dor()->buildHotspots();
}

void Level3::selectNothing() {
    clearItemMarks();
    clearSlotMarks();
}

void Level3::examine(int item) {
    const auto view = viewFor(item);
    // An item without a view is ignored, and so is a request while the panel is off frame 1, which
    // means that it's already showing something. Both tests come before the marks are cleared, so
    // a refused request leaves the selection alone. A tin, for instance, opens frame 3.
    if (!view || child("panel").currentFrame() != 1) return;
    clearItemMarks();
    child("panel").gotoAndStop(*view);
}

// The gate stays closed from the take until the picture lands, so no second pickup can use the
// shared clip in between. The item is held before the layout so that it has a place there.
void Level3::pickUp(Clip& picture, int item) {
    closeInputGate();
    hold(item);
    // Its slot stays empty until its picture arrives there.
    layOutItems();
    itemClip(item).hide();
    // The flight aims at slot 0, so the strip is scrolled to its start. At 100 ms this is over
    // well before the 300 ms flight ends.
    tween(stripContent(), 100ms, {.y = 0});
    const Point slot = slotClip(0).position();
    tween(lift(picture, item, pointer()), flightTime, {.x = slot.x, .y = slot.y}, [this, item] {
        itemClip(item).show();
        endPickUp();
        openInputGate();
    });
}

// Neither holds the item nor touches the gate: the picture just grows at a fixed point, and the
// badges are refreshed when it's done.
void Level3::pickUpAnother(Clip& picture, int item) {
    tween(lift(picture, item, {430, 250}), flightTime, {.scale = 1.9}, [this] { endPickUp(); });
}

// Swaps the picture in the scene, which shrinks away in 100 ms, for the clip called at the given
// point. The caller gets that clip back to animate, and must call endPickUp afterwards to hide it.
Clip& Level3::lift(Clip& picture, int item, Point where) {
    playSound("object");
    selectNothing();
    tween(picture, 100ms, {.scale = 0, .alpha = 0});
    Clip& called = child("called");
    // The item's number is also its frame in this clip.
    called.gotoAndStop(item);
    called.moveTo(where);
    // Needed because pickUpAnother leaves the clip at scale 1.9, and the next flight would
    // otherwise start at that size.
    called.setScale(1);
    called.show();
    return called;
}

void Level3::endPickUp() {
    child("called").hide();
    // Done at the end of the animation, so the badges follow the picture's arrival.
    refreshBadges();
}

}  // namespace sevenlock::level3
