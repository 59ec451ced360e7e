// The pick-up: a sparkle where the thing lay, and the item spinning into the first slot.

#include "engine/hotspot_level.h"

namespace sevenlock {

void HotspotLevel::pickUp(Clip& picture, int item) {
    markPicture(picture);
    flyIntoStrip(item);
}

void HotspotLevel::pickUpAnother(Clip& picture, int item) {
    markPicture(picture);
    takeAnotherPiece(item);
}

void HotspotLevel::markPicture(Clip& picture) {
    child("called1").moveTo(fromStage(picture.bounds().centre()));
    tween(picture, sparkleTime, {.visible = false});
}

void HotspotLevel::flyIntoStrip(int item) {
    hold(item);
    startSparkle();
    showCaption(0);
    tween(stripContent(), 300ms, {.y = 0});
    itemClip(item).setGlow(layout_.pickUpGlow);
    itemClip(item).setScale(0);
    after(sparkleTime, [this, item] { spinNewItemIn(item); });
}

void HotspotLevel::spinNewItemIn(int item) {
    stopSparkle();
    tween(itemClip(item), 800ms, {.scale = 1, .rotation = 360}, [this, item] { finishPickUpSpin(item); });
}

void HotspotLevel::finishPickUpSpin(int item) {
    // By its number, not as the head of the list: a second item may have come meanwhile.
    itemClip(item).setGlow(std::nullopt);
    after(100ms, [this] { openInputGate(); });
}

void HotspotLevel::takeAnotherPiece(int item) {
    startSparkle();
    after(300ms, [this, item] { finishAnotherPieceSparkle(item); });
}

void HotspotLevel::finishAnotherPieceSparkle(int /*item*/) {
    stopSparkle();
    after(400ms, [this] {
        stripContent().child("anim").setX(500);
        openInputGate();
    });
}

void HotspotLevel::startSparkle() {
    closeInputGate();
    playSound("object");
    clearItemMarks();
    clearSlotMarks();
    layOutItems();
    onStage(Event::tick, [this] { emitStar(child("called1").position(), 200ms); });
}

void HotspotLevel::stopSparkle() {
    unhookStage(Event::tick);
    child("called1").setX(1000);
    refreshBadges();
}

}  // namespace sevenlock
