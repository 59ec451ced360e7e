#include "levels/level1/scanner.h"

#include "levels/level1/state.h"

namespace sevenlock::level1 {
namespace {

constexpr Point restingPoint{570, 250};

}  // namespace

void Scanner::onFrame(int /*frame*/) {
    child("bg").setMask(&light().child("m1"));
    if (level().isSet(&Vars::scanned)) {
        shows();
    } else if (level().isSet(&Vars::mobile_hitted)) {
        offerLight();
    } else {
        child("bg").hide();
        light().hide();
        onClick(child("w2"), [this] { tapCradle(); });
    }
}

void Scanner::tapCradle() {
    if (!level().isSelected(Item::mobile)) return;
    level().set(&Vars::mobile_hitted);
    level().spendPressedItem();
    offerLight();
}

void Scanner::offerLight() {
    child("w2").hide();
    child("bg").show();
    light().show();
    onClick(light(), [this] { takeLight(); });
}

void Scanner::takeLight() {
    light().gotoAndStop(2);
    light().setInputEnabled(false);
    startDrag(light());
    setPointerHidden(true);
    onPress(dolls(), [this] { onDown(); });
    // A press outside the wardrobe may have opened a dialog, where the player needs the pointer.
    onStage(Event::press, [this] {
        if (!child("recess").covers(toStage(pointer()))) setPointerHidden(false);
    });
}

void Scanner::onDown() {
    unhook(dolls());
    dropOwnWork();
    light().moveTo(restingPoint);
    // The level's delay: the scan is done even if the player steps back meanwhile.
    level().after(1s, [&level = level()] {
        level.set(&Vars::scanned);
        if (auto* shown = dynamic_cast<Scanner*>(level.find("scanner"))) shown->shows();
    });
}

void Scanner::shows() {
    dropOwnWork();
    unhook(light());
    child("w2").hide();
    child("bg").hide();
    light().moveTo(restingPoint);
    light().gotoAndStop(3);
    level().set(&Vars::num_31642_seen);
    level().set(&Vars::dir_seen);
}

}  // namespace sevenlock::level1
