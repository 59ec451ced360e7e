#include "levels/level5/level.h"

#include "levels/level5/rooms.h"
#include "levels/patterns/finale_clip.h"

namespace sevenlock::level5 {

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
                              {Item::tracing, 9}}},
                   {.rooms = {{.label = "main", .right = "f1", .hotspots = &Vars::MArr1},
                              {.label = "f1", .left = "main", .right = "f2", .hotspots = &Vars::MArr2},
                              {.label = "f2", .left = "f1", .right = "f3", .hotspots = &Vars::MArr3},
                              {.label = "f3", .left = "f2", .right = "f7", .hotspots = &Vars::MArr4},
                              {.label = "f7", .left = "f3", .right = "f8", .hotspots = &Vars::MArr5},
                              {.label = "f8", .left = "f7", .right = "f9", .hotspots = &Vars::MArr6},
                              {.label = "f9", .left = "f8", .right = "f10", .hotspots = &Vars::MArr7},
                              {.label = "f10", .left = "f9"}}}) {
    bindShop(library);
    bindParlour(library);
    bindGallery(library);
    bindCellar(library);
    bindAtticWorkshop(library);
    bindObservatory(library);
    bindLibrary(library);
    bindItemViews(library);
    library.bind<FinaleClip>("finale", {.trigger = &Vars::but1_hitted, .begun = &Vars::open30});
}

void Level5::enterRoom(bool firstOfRun) {
    HotspotLevel::enterRoom(firstOfRun);
    // The escape begins with the sound of the key being spent, and with nothing selected.
    if (currentLabel() == "f10" && vars<Vars>().but1_hitted && !vars<Vars>().open30) spendPressedItem();
}

void Level5::examine(int item) {
    // Once open, the box is only a coin to be selected.
    if (item != Item::coinBox || !vars<Vars>().open28) HotspotLevel::examine(item);
}

}  // namespace sevenlock::level5
