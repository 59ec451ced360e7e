/*
 * Runs the strip and the examine panel of a level. A press on a strip item selects it, shows its
 * caption and turns the panel to its view, if it has one. Spending or removing an item ends in a
 * new layout.
 */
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
    onPress(child("panel").child("btn"), [this] { pressPanelClose(); });
}

void LineLevel::showPanel(int frame) {
    Clip& panel = child("panel");
    panel.setX(frame == 1 ? 1000 : 0);
    panel.gotoAndStop(frame);
}

void LineLevel::pressPanelClose() {
    showPanel(1);
    clearSlotMarks();
}

void LineLevel::pressStripItem(int item) {
    select(item);
    showCaption(item);
    examine(item);
}

void LineLevel::examine(int item) {
    if (const auto view = viewFor(item)) showPanel(*view);
}

void LineLevel::spendPressedItem() {
    selectNothing();
    if (pressedLastThisRun != 0) putAway(pressedLastThisRun);
    layOutItems();
}

void LineLevel::removeFromStrip(int item) {
    putAway(item);
    layOutItems();
}

void LineLevel::layOutItems() {
    openInputGate();
    clearSlotMarks();
    // Slots fill in list order, without gaps: with items 4, 2 and 9 held, item 2 goes to slot 1,
    // counted from 0.
    for (int place = 0; const int item : heldItems) seat(itemClip(item), slotClip(place++).position());
}

}  // namespace sevenlock
