#include "levels/level7/level.h"

#include "levels/level7/rooms.h"

namespace sevenlock::level7 {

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
                       .stacks = {{Item::bullet, &Vars::bulletCount}},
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
    for (const char* room : {"main", "f1", "f2", "f3", "f7", "f8", "f9"}) {
        bindRoom(library, std::string("room_") + room, {.zoom = 1ms});
    }
    for (const auto bind : {bindHall, bindKitchen, bindTrophyRoom, bindWorkshop, bindCellar, bindIceCellar,
                            bindVeranda, bindItemViews}) {
        bind(library);
    }
}

/// A game saved while the rescue was on its way has nothing left to play.
void Level7::setUpRun() {
    if (vars<Vars>().puzzlesolved8) gotoAndStop(page::final);
}

void Level7::enterRoom(bool firstOfRun) {
    HotspotLevel::enterRoom(firstOfRun);
    record().ZoomCount = currentLabel();
}

/// The count does not spin in with the first bullet.
void Level7::pickUp(Clip& picture, int item) {
    HotspotLevel::pickUp(picture, item);
    if (item == Item::bullet) itemClip(item).child("gtxt").hide();
}

void Level7::finishPickUpSpin(int item) {
    HotspotLevel::finishPickUpSpin(item);
    refreshBadges();
}

void Level7::finishAnotherPieceSparkle(int item) {
    stripContent().child("anim").moveTo(itemClip(item).position());
    HotspotLevel::finishAnotherPieceSparkle(item);
}

}  // namespace sevenlock::level7
