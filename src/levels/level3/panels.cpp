// What the examine panel shows, and the viewer with the toymaker's notes.

#include "levels/level3/level.h"
#include "levels/level3/rooms.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level3 {
namespace {

/// Whether the player has done what a page of the notes asks for.
bool noteIsDone(const Vars& vars, int page) {
    switch (page) {
        case 2: return vars.A7_hitted;
        case 3: return vars.A9_hitted;
        case 4: return vars.A12_hitted;
        case 5: return vars.puzzlesolved15;
        case 6: return vars.open14;
        case 7: return vars.puzzlesolved1;
        case 8: return vars.puzzlesolved2;
        case 9: return vars.A2_hitted;
        case 10: return vars.puzzlesolved11;
        case 11: return vars.puzzlesolved6;
        case 12: return vars.open18;
        case 13: return vars.puzzlesolved4;
        case 14: return vars.open19;
        case 15: return vars.A17_hitted && vars.A18_hitted;
        case 16: return vars.puzzlesolved12;
        case 17: return vars.A14_hitted;
        case 18: return vars.open15;
        case 19: return vars.puzzlesolved5;
        case 20: return vars.puzzlesolved14;
        case 21: return vars.puzzlesolved3;
        case 22: return vars.A15_hitted;
        case 24: return vars.open12;
        default: return false;
    }
}

/// A tag that opens the viewer `panel1` on the page whose number ends its name. Its question mark turns
/// into a tick once the puzzle is done, at the latest with the tap that steps back from it.
class ViewerButton : public LevelClip {
    void onFrame(int /*frame*/) override {
        onClick(child("mc"), [this] { level().child("panel1").gotoAndStop(number()); });
        for (const Event event : {Event::release, Event::click}) onStage(event, [this] { mark(); });
        mark();
    }

    void mark() {
        const bool done = noteIsDone(level().vars<Vars>(), number());
        child("query").setVisible(!done);
        child("tick").setVisible(done);
    }
};

class ViewerCloseButton : public LevelClip {
    void onFrame(int /*frame*/) override {
        onClick(*this, [this] { level().child("panel1").gotoAndStop(1); });
    }
};

void repaintRoom(Content& content) {
    content.enclosing<Level3>()->paint();
}

}  // namespace

void bindPanels(Library& library) {
    library.bind<ViewerButton>("viewer_button");
    library.bind<ViewerCloseButton>("viewer_close");

    library.bind<InspectView>("leaflet_view", {{1, CoverClip{&Vars::open2}}});

    library.bind<InspectView>(
        "tin_view", {
                        {1, CoverClip{&Vars::open7}},
                        {"end", PickupSpot{Item::spanner, &Vars::span3_taken, replaceExamined(Item::tin)}},
                    });

    library.bind<InspectView>(
        "casket_view",
        {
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

    library.bind<InspectView>(
        "egg_view", {
                        {1, UseTarget{Item::winder, &Vars::A15_hitted, "mc"}},
                        {"end", PickupSpot{Item::valveWheel, &Vars::A20_taken, replaceExamined(Item::egg)}},
                    });
}

}  // namespace sevenlock::level3
