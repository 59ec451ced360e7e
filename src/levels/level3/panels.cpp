// What the examine panel shows, and the viewer with the toymaker's notes.

#include "levels/level3/rooms.h"
#include "levels/level3/toy9.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level3 {
namespace {

/// A tag that opens the viewer `panel1` on the page whose number ends its name.
class ViewerButton : public LevelClip {
    void onFrame(int /*frame*/) override {
        onClick(child("mc"), [this] { level().child("panel1").gotoAndStop(number()); });
    }
};

class ViewerCloseButton : public LevelClip {
    void onFrame(int /*frame*/) override {
        onClick(*this, [this] { level().child("panel1").gotoAndStop(1); });
    }
};

void repaintRoom(Content& content) {
    content.enclosing<Toy9>()->paint();
}

}  // namespace

// clang-format off
void bindPanels(Library& library) {
    library.bind<ViewerButton>("viewer_button");
    library.bind<ViewerCloseButton>("viewer_close");

    library.bind<InspectView>("leaflet_view", {{1, CoverClip{&Vars::open2}}});

    library.bind<InspectView>("tin_view", {
        {1, CoverClip{&Vars::open7}},
        {"end", PickupSpot{Item::spanner, &Vars::span3_taken, replaceExamined(Item::tin)}},
    });

    library.bind<InspectView>("casket_view", {
        {1, CoverClip{}},
        {2, showIf("dd", &Vars::open14)},
        {2, DialLock{.answer = {5, 1, 3, 2},
                     .needs = &Vars::open14,
                     .solved = &Vars::puzzlesolved3,
                     .onSolve = {retireHotspot(&Vars::MArr2, 2), repaintRoom},
                     .sound = ""}},
        {"end", PickupSpot{Item::crowbar, &Vars::A10_taken, replaceExamined(Item::casket)}},
    });

    library.bind<InspectView>("blueprint_view", {{1, CoverClip{}}, {2, ClueMarker{&Vars::open17}}});
    library.bind<Flourish>("blueprint_unrolling");

    library.bind<InspectView>("egg_view", {
        {1, UseTarget{Item::winder, &Vars::A15_hitted, "mc"}},
        {"end", PickupSpot{Item::valveWheel, &Vars::A20_taken, replaceExamined(Item::egg)}},
    });
}
// clang-format on

}  // namespace sevenlock::level3
