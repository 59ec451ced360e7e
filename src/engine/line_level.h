#pragma once

#include "engine/level.h"

namespace sevenlock {

/// A level whose arrows go by the label on screen and whose examine panel has its close button `btn` on every
/// frame. A press on an item always selects it, silently, and whatever changes the strip opens the input
/// gate.
class LineLevel : public Level {
public:
    void spendPressedItem() override;
    void removeFromStrip(int item) override;
    void layOutItems() override;

protected:
    LineLevel(const LevelContext& context, StateRecord& record, Config config);

    void setUpRun() override;
    void pressStripItem(int item) override;
    /// Opens the pressed item's view, if it has one.
    virtual void examine(int item);
    virtual void pressPanelClose();  ///< The panel's close button was pressed.
    /// Brings one held item to its slot.
    virtual void seat(Clip& item, Point slot) { item.moveTo(slot); }

    /// Frame 1 closes it and takes it off the screen.
    void showPanel(int frame);
};

}  // namespace sevenlock
