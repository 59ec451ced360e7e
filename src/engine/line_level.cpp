#include "engine/line_level.h"

namespace sevenlock {
namespace {

template <class Config>
Config unmutingOnPlay(Config config) {
    config.playUnmutes = true;
    return config;
}

}  // namespace

LineLevel::LineLevel(const LevelContext& context, StateRecord& record, Config config)
    : Level(context, record, unmutingOnPlay(std::move(config))) {}

void LineLevel::setUpRun() {
    showPanel(1);
    onPress(child("panel").child("btn"), [this] { btncloserfuns(); });
}

void LineLevel::showPanel(int frame) {
    Clip& panel = child("panel");
    panel.setX(frame == 1 ? 1000 : 0);
    panel.gotoAndStop(frame);
}

void LineLevel::btncloserfuns() {
    showPanel(1);
    clearSlotMarks();
}

void LineLevel::pannalscontentclicks(int item) {
    select(item);
    showCaption(item);
    examine(item);
}

void LineLevel::examine(int item) {
    if (const auto view = viewFor(item)) showPanel(*view);
}

void LineLevel::coomonremo() {
    panMdFun();
    if (anothermov != 0) putAway(anothermov);
    funloop();
}

void LineLevel::PanelSpliceFun(int item) {
    putAway(item);
    funloop();
}

void LineLevel::funloop() {
    EnabledFunc();
    clearSlotMarks();
    for (int place = 0; const int item : array) seat(itemClip(item), slotClip(place++).position());
}

}  // namespace sevenlock
