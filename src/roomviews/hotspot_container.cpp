#include "roomviews/hotspot_container.h"

#include <algorithm>

namespace sevenlock {

void HotspotContainer::onFrame(int /*frame*/) {
    buildHotspots();
}

Clip& HotspotContainer::backButton() const {
    return enclosing<RoomHolder>()->child("Down_btn");
}

int HotspotContainer::closeUpAround(const Clip& clip) const {
    for (const Clip* inner = &clip; inner != nullptr; inner = inner->parent()) {
        if (inner->number() > 0 && find(numbered("m", inner->number())) == inner) return inner->number();
    }
    return 0;
}

void HotspotContainer::buildHotspots() {
    if (!onStage()) return;
    for (Clip* hotspot : series("d")) hotspot->gotoAndStop(2);
    // A hotspot's frame script may retire another, or rebuild the room: walk a copy, and skip the retired.
    const std::vector<int> listed = hotspots();
    for (const int k : listed) {
        if (std::ranges::count(hotspots(), k) == 0) continue;
        child("d", k).gotoAndStop(1);
        onClick(child("d", k), [this, k] { openHotspot(k); });
    }
    declareWays();
    const int open = level().record().TopCount;
    if (std::ranges::count(hotspots(), open) > 0) {
        raiseAndOpen(open);
    } else if (open != 0) {
        // It was retired from elsewhere while open. It stays on screen, but a save must not name it.
        level().record().clearCloseUp();
    }
}

/// A live hotspot opens its close-up on frame 2, whose back button takes it back to its place in the room:
/// frame 1, or the last once the room shows what was done in it.
void HotspotContainer::declareWays() {
    for (Clip* hotspot : series("d")) {
        if (std::ranges::count(hotspots(), hotspot->number()) > 0) {
            hotspot->leadsTo(child("m", hotspot->number()), 2);
        } else {
            hotspot->leadsNowhere();
        }
    }
    for (Clip* closeUp : series("m")) {
        closeUp->clearWaysFrom();
        closeUp->wayFrom(2, *closeUp, 1);
        closeUp->wayFrom(2, *closeUp, lastFrameOfClip);
    }
}

void HotspotContainer::openHotspot(int hotspot) {
    if (level().record().HitClip) return;
    level().record().TopCount = hotspot;
    raiseAndOpen(hotspot);
}

void HotspotContainer::raiseAndOpen(int hotspot) {
    level().showSideArrows(false);
    // The open close-up lies over the hotspots: the others are a tap further, past its back button.
    for (Clip* each : series("d")) each->leadsNowhere();
    child("d", hotspot).gotoAndStop(2);
    Clip& closeUp = child("m", hotspot);
    for (const int other : hotspots()) {
        if (other == hotspot) continue;
        for (const Frame& place : {Frame(1), Frame(lastFrameOfClip)})
            closeUp.wayFrom(place, child("m", other), 2);
    }
    openCloseUp.raise(level().record(), closeUp);
    closeUp.gotoAndStop(2);
    growContent();
}

void HotspotContainer::growContent() {
    // The content's first script may have closed it again.
    if (!openCloseUp) return;
    if (!zooms() || level().record().down_num == 1) {
        backButton().show();
        return;
    }
    level().record().down_num = 1;
    level().closeInputGate();
    Clip& content = openCloseUp->child("dc");
    content.setScale(0);
    content.setAlpha(0);
    tween(content, config_.zoom, {.scale = 1, .alpha = 1}, [this] {
        if (openCloseUp) backButton().show();
        level().openInputGate();
    });
}

void HotspotContainer::closeWithShrink() {
    if (!openCloseUp || shrinking_) return;
    Clip* content = openCloseUp->find("dc");
    if (!zooms() || content == nullptr) {
        closeNow();
        return;
    }
    shrinking_ = true;
    backButton().hide();
    level().record().down_num = 0;

    // Whatever the content began now would be cut off when the shrink ends, with the item for it spent.
    content->setInputEnabled(false);
    content->dropPendingWork();
    tween(*content, config_.zoom, config_.shrunk, [this] { finishShrink(); });
}

void HotspotContainer::finishShrink() {
    if (!shrinking_) return;
    level().openInputGate();
    closeNow();
}

void HotspotContainer::closeNow() {
    close(true);
}

void HotspotContainer::closeNowLeavingFrames() {
    close(false);
}

void HotspotContainer::close(bool rewind) {
    if (!onStage()) return;
    shrinking_ = false;
    openCloseUp.lower(level().record());
    level().showSideArrows(true);
    backButton().hide();
    // Before the room looks come back, so that one which starts an animation keeps the gate closed.
    if (zooms() && config_.gate == Gate::opensOnClose) level().openInputGate();
    if (rewind) {
        for (Clip* closeUp : series("m")) closeUp->gotoAndStop(1);
    }
    buildHotspots();
}

void HotspotContainer::retireHotspot(int hotspot) {
    if (!onStage()) return;
    level().record().clearCloseUp();
    std::erase(hotspots(), hotspot);
    unhook(child("d", hotspot));
    if (config_.retiring == Retiring::rebuilds) buildHotspots();
}

void HotspotContainer::makeLive(int hotspot) {
    if (!onStage()) return;
    if (std::ranges::count(hotspots(), hotspot) == 0) hotspots().push_back(hotspot);
    buildHotspots();
}

void RoomHolder::onFrame(int /*frame*/) {
    child("Down_btn").hide();
    onClick(child("Down_btn"), [this] { pressBack(); });
}

void RoomHolder::pressBack() {
    auto& level = *enclosing<HotspotLevel>();
    level.playSound("Button");
    level.record().TopCount = 0;
    dor()->closeWithShrink();
}

void bindRoom(Library& library, const std::string& room, const HotspotContainer::Config& config) {
    library.bind<HotspotContainer>(room, config);
    library.bind<RoomHolder>(room + "_holder");
}

}  // namespace sevenlock
