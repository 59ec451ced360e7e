#include "levels/level3/level.h"

#include "engine/strip_controls.h"
#include "levels/level3/rooms.h"

namespace sevenlock::level3 {
namespace {

constexpr Time flightTime = 300ms;

}  // namespace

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
                       .stacks = {{Item::spanner, &Vars::spanCount},
                                  {Item::rocket, &Vars::rocketCount},
                                  {Item::marble, &Vars::redCount}},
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
    bindWorkshop(library);
    bindBoilerRoom(library);
    bindAttic(library);
    bindPanels(library);
}

void Level3::pressArrow(std::string_view arrow) {
    if (arrow == "Right_btn") Level::selectNothing();
    playSound("Button");
    goToRoom(targetOf(arrow));
}

void Level3::paint() {
    if (auto* holder = dynamic_cast<RoomHolder*>(find("dor2"))) holder->dor()->buildHotspots();
}

void Level3::selectNothing() {
    clearItemMarks();
    clearSlotMarks();
}

void Level3::examine(int item) {
    const auto view = viewFor(item);
    if (!view || child("panel").currentFrame() != 1) return;
    clearItemMarks();
    child("panel").gotoAndStop(*view);
}

void Level3::pickUp(Clip& picture, int item) {
    closeInputGate();
    hold(item);
    // Its slot stays empty until its picture arrives there.
    layOutItems();
    itemClip(item).hide();
    tween(stripContent(), 100ms, {.y = 0});
    const Point slot = slotClip(0).position();
    tween(lift(picture, item, pointer()), flightTime, {.x = slot.x, .y = slot.y}, [this, item] {
        itemClip(item).show();
        endPickUp();
        openInputGate();
    });
}

void Level3::pickUpAnother(Clip& picture, int item) {
    tween(lift(picture, item, {430, 250}), flightTime, {.scale = 1.9}, [this] { endPickUp(); });
}

Clip& Level3::lift(Clip& picture, int item, Point where) {
    playSound("object");
    selectNothing();
    tween(picture, 100ms, {.scale = 0, .alpha = 0});
    Clip& called = child("called");
    called.gotoAndStop(item);
    called.moveTo(where);
    called.setScale(1);
    called.show();
    return called;
}

void Level3::endPickUp() {
    child("called").hide();
    refreshBadges();
}

}  // namespace sevenlock::level3
