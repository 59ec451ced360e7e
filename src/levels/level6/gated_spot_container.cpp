#include "levels/level6/gated_spot_container.h"

#include <utility>

#include "levels/level6/popup_close_up.h"
#include "levels/patterns/actions.h"

namespace sevenlock::level6 {

void GatedSpotContainer::onFrame(int /*frame*/) {
    clipFuns1();
    newd();
}

void GatedSpotContainer::newd() {
    for (const LooseItem& item : config_.items) {
        if (item.within.holds(level())) item.spot.arm(*this);
    }
}

void GatedSpotContainer::clipFuns1() {
    if (const int open = level().record().TopCount; open != 0) {
        levelOf(*this).showArrows(false);
        raised_.raise(level().record(), child("m", open));
        child("m", open).gotoAndStop(2);
        return;
    }
    for (int k = 1; const Hotspot& hotspot : config_.hotspots) {
        Clip& clip = child("m", k++);
        if (hotspot.open.holds(level()) && !hotspot.shut.holds(level())) {
            onClick(clip, [this, &clip] { m_fun1(clip); });
        } else {
            unhook(clip);
        }
    }
}

void GatedSpotContainer::m_fun1(Clip& hotspot) {
    unhook(hotspot);
    raised_.raise(level().record(), hotspot);
    level().DisabledFunc();
    after(50ms, [this, tapped = Handle(hotspot)] {
        level().EnabledFunc();
        if (!tapped) return;
        level().record().TopCount = tapped->number();
        clipFuns1();
    });
}

void GatedSpotContainer::endFun() {
    for (Clip* hotspot : series("m")) hotspot->gotoAndStop(1);
    endFun1();
}

void GatedSpotContainer::endFun1() {
    raised_.lower(level().record());
    levelOf(*this).showArrows(true);
    clipFuns1();
}

void bindRoom(Library& library, const std::string& symbol, const GatedSpotContainer::Config& config) {
    library.bind<GatedSpotContainer>(symbol, config);
    for (const Hotspot& hotspot : config.hotspots) {
        library.bind<PopupCloseUp>(hotspot.name + "_spot", hotspot.steps);
        library.bind<StageMirror>(hotspot.name + "_look", hotspot.look);
    }
}

void bindDoor(Library& library, const std::string& symbol, Flag open) {
    const auto showWay = [](Content& door) { door.level().child("Right_btn").show(); };
    library.bind<Content>(symbol,
                          {{1, WaitFor{open}}, {2, Cue{setFlag(open)}}, {nextToLastFrame, Cue{showWay}}});
}

Action playInRoom(std::string name) {
    return [name = std::move(name)](Content& content) { roomOf(content).child(name).gotoAndPlay(2); };
}

Action refreshLook(int hotspot) {
    return [hotspot](Content& content) { refreshMirror(roomOf(content).child("m", hotspot).child("ss")); };
}

void offerHotspots(Content& content) {
    roomOf(content).clipFuns1();
}

void closeAtOnce(Content& content) {
    roomOf(content).endFun();
}

void returnToRoom(Content& hotspot) {
    roomOf(hotspot).endFun1();
}

Step openDoor(std::string door) {
    return {nextToLastFrame, Cue{{playInRoom(std::move(door)), closeAtOnce}}};
}

}  // namespace sevenlock::level6
