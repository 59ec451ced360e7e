/*
 * Describes the level in tables and leaves the running of it to HotspotLevel. The constructor
 * passes on the items, views, rooms and hotspot lists, then the bind function of each room adds
 * its clips to the library. The takes table pairs the flag that gives an item with the flag that
 * ends it, so it must name the same flags as the bindings. The overrides adjust room entry,
 * examining and loaded games from that same state.
 */
#include "levels/level4/level.h"

#include "levels/level4/rooms.h"

namespace sevenlock::level4 {

namespace {

/// Each take of a single item, and what ends it.
const std::vector<Holding> takes{
    {Item::bowl, &Vars::bowl1_taken, {&Vars::bowl_hitted}},
    {Item::pen, &Vars::pen_taken, {&Vars::pen_hitted}},
    {Item::wrench, &Vars::tool_taken, {&Vars::tool_hitted}},
    {Item::button, &Vars::button_taken, {&Vars::cc_hitted}},
    {Item::screwdriver, &Vars::dry_taken, {&Vars::src4_hitted}},
    {Item::bottle, &Vars::bot_taken, {&Vars::gan4_hitted}},
    {Item::paper, &Vars::paper_taken, {&Vars::puzzlesolved9}},
    {Item::rod, &Vars::stick_taken, {&Vars::std_hitted}},
    {Item::book, &Vars::book_taken, {&Vars::puzzlesolved6}},
    {Item::gear, &Vars::gear_taken, {&Vars::gear_hitted}},
    {Item::bob, &Vars::cut_taken, {&Vars::std_taken}},
    {Item::ironKey, &Vars::key_taken, {&Vars::key_hitted}},
    {Item::funnel, &Vars::funal_taken, {&Vars::funal_hitted}},
    {Item::can, &Vars::kan_taken, {&Vars::kan_hitted}},
    {Item::silverKey, &Vars::key1_taken, {&Vars::key1_hitted}},
    {Item::lens, &Vars::lence_taken, {&Vars::lence_hitted}},
    {Item::roller, &Vars::rol_taken, {&Vars::rol_hitted}},
    {Item::pendulum, &Vars::std_taken, {&Vars::pend_hitted}},
    {Item::brassKey, &Vars::key3_taken, {&Vars::key3_hitted}},
};

}  // namespace

// Item::count is 19, the number of the last item, and takes has one row for each. Room f1 names
// itself as its right neighbour, and enterRoom hides that arrow. The bind calls stand in the body
// because they fill the library after the base class has been built.
Level4::Level4(const LevelContext& context, Vars& vars)
    : HotspotLevel(context, vars,
                   {.folder = "level4",
                    .total = Item::count,
                    .music = "gameSound",
                    .views = {{Item::bob, 2}, {Item::book, 3}, {Item::paper, 4}},
                    .holdings = takes},
                   {.rooms = {{.label = "main", .right = "f1", .hotspots = &Vars::MArr1},
                              {.label = "f1", .left = "main", .right = "f1", .hotspots = &Vars::MArr2},
                              {.label = "f2", .left = "main", .right = "f3", .hotspots = &Vars::MArr3},
                              {.label = "f3", .right = "main"},
                              {.label = "f7", .left = "main", .right = "f8", .hotspots = &Vars::MArr4},
                              {.label = "f8", .left = "f7", .hotspots = &Vars::MArr6}}}) {
    bindHall(library);
    bindStudy(library);
    bindBoilerRoom(library);
    bindGate(library);
    bindCellar(library);
    bindLampRoom(library);
    bindItemViews(library);
}

// The base class goes first, so that the gate and the arrow end up as set here. f1 is left out of
// the gate line because its clocks open the gate when they are done. In f3 "tops" disappears once
// open9 is set.
void Level4::enterRoom(bool firstOfRun) {
    HotspotLevel::enterRoom(firstOfRun);
    const std::string_view label = currentLabel();
    if (label == "f3" || label == "f7" || label == "f8") openInputGate();
    if (label == "f1" || label == "f8") child("Right_btn").hide();
    if (label == "f3") child("tops").setVisible(!vars<Vars>().open9);
}

// The constructor lists views for the bob, the book and the paper only; other items go straight to
// the base class.
void Level4::examine(int item) {
    // An item whose view opens is never left selected.
    if (viewFor(item)) itemClip(item).gotoAndStop(1);
    HotspotLevel::examine(item);
}

// open9 is set when the cover of exit_switch opens, but the move to f3 comes only at its
// next-to-last frame. A game saved in between has the flag and the wrong room. With open9 set the
// game resumes in f3, where that flag triggers the finale.
void Level4::mendLoadedGame() {
    // Saved while the winch's lever moved, the player would be left in the cellar with nothing more to do.
    if (vars<Vars>().open9) record().lastFrame = resolve("f3");
}

}  // namespace sevenlock::level4
