#include "roomviews/hotspot_container.h"

#include <algorithm>

namespace sevenlock {

void HotspotContainer::onFrame(int /*frame*/) {
    MoveFun1();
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

void HotspotContainer::MoveFun1() {
    if (!onStage()) return;
    for (Clip* hotspot : series("d")) hotspot->gotoAndStop(2);
    // A hotspot's frame script may retire another, or rebuild the room: walk a copy, and skip the retired.
    const std::vector<int> listed = hotspots();
    for (const int k : listed) {
        if (std::ranges::count(hotspots(), k) == 0) continue;
        child("d", k).gotoAndStop(1);
        onClick(child("d", k), [this, k] { m_fun1(k); });
    }
    const int open = level().record().TopCount;
    if (std::ranges::count(hotspots(), open) > 0) {
        setFun(open);
    } else if (open != 0) {
        // It was retired from elsewhere while open. It stays on screen, but a save must not name it.
        level().record().clearCloseUp();
    }
}

void HotspotContainer::m_fun1(int hotspot) {
    if (level().record().HitClip) return;
    level().record().TopCount = hotspot;
    setFun(hotspot);
}

void HotspotContainer::setFun(int hotspot) {
    level().showSideArrows(false);
    child("d", hotspot).gotoAndStop(2);
    Clip& closeUp = child("m", hotspot);
    mclip.raise(level().record(), closeUp);
    closeUp.gotoAndStop(2);
    DScaleFun();
}

void HotspotContainer::DScaleFun() {
    // The content's first script may have closed it again.
    if (!mclip) return;
    if (!zooms() || level().record().down_num == 1) {
        backButton().show();
        return;
    }
    level().record().down_num = 1;
    level().DisabledFunc();
    Clip& content = mclip->child("dc");
    content.setScale(0);
    content.setAlpha(0);
    tween(content, config_.zoom, {.scale = 1, .alpha = 1}, [this] {
        if (mclip) backButton().show();
        level().EnabledFunc();
    });
}

void HotspotContainer::dFun22() {
    if (!mclip || shrinking_) return;
    Clip* content = mclip->find("dc");
    if (!zooms() || content == nullptr) {
        endFun();
        return;
    }
    shrinking_ = true;
    backButton().hide();
    level().record().down_num = 0;

    // Whatever the content began now would be cut off when the shrink ends, with the item for it spent.
    content->setInputEnabled(false);
    content->dropPendingWork();
    tween(*content, config_.zoom, config_.shrunk, [this] { dFun33(); });
}

void HotspotContainer::dFun33() {
    if (!shrinking_) return;
    level().EnabledFunc();
    endFun();
}

void HotspotContainer::endFun() {
    close(true);
}

void HotspotContainer::endFun1() {
    close(false);
}

void HotspotContainer::close(bool rewind) {
    if (!onStage()) return;
    shrinking_ = false;
    mclip.lower(level().record());
    level().showSideArrows(true);
    backButton().hide();
    // Before the room looks come back, so that one which starts an animation keeps the gate closed.
    if (zooms() && config_.gate == Gate::opensOnClose) level().EnabledFunc();
    if (rewind) {
        for (Clip* closeUp : series("m")) closeUp->gotoAndStop(1);
    }
    MoveFun1();
}

void HotspotContainer::arrSpliceFun(int hotspot) {
    if (!onStage()) return;
    level().record().clearCloseUp();
    std::erase(hotspots(), hotspot);
    unhook(child("d", hotspot));
    if (config_.retiring == Retiring::rebuilds) MoveFun1();
}

void HotspotContainer::addObjFun(int hotspot) {
    if (!onStage()) return;
    if (std::ranges::count(hotspots(), hotspot) == 0) hotspots().push_back(hotspot);
    MoveFun1();
}

void RoomHolder::onFrame(int /*frame*/) {
    child("Down_btn").hide();
    onClick(child("Down_btn"), [this] { dfun(); });
}

void RoomHolder::dfun() {
    auto& level = *enclosing<HotspotLevel>();
    level.playSound("Button");
    level.record().TopCount = 0;
    dor()->dFun22();
}

void bindRoom(Library& library, const std::string& room, const HotspotContainer::Config& config) {
    library.bind<HotspotContainer>(room, config);
    library.bind<RoomHolder>(room + "_holder");
}

}  // namespace sevenlock
