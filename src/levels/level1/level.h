#pragma once

#include "engine/line_level.h"
#include "levels/level1/state.h"

namespace sevenlock::level1 {

/// Level 1, Night Flight: three rooms in a line. Its close-ups are frames of the document, like its rooms.
class Level1 : public LineLevel {
public:
    using Vars = Level1State;

    Level1(const LevelContext& context, Vars& vars);

    void openInputGate() override;
    void pickUp(Clip& picture, int item) override;
    void spend(int item) override;

    /// An item's view has given its reward: the panel closes shortly.
    void closePanelSoon();
    /// Whether the hatch is open and the parachute at hand.
    bool won() const;
    void goToEscape();  ///< Goes to the escape.
    /// Names the escape as where the clip's end leads, so that its pictures are decoded while it plays.
    void leadToEscape(Clip& clip) const;

private:
    void setUpRun() override;
    void enterRoom(bool firstOfRun) override;
    void declareWays() override;
    void pressArrow(std::string_view arrow) override;
    void pickUpAnother(Clip& picture, int item) override;
    void examine(int item) override;
    void seat(Clip& item, Point slot) override;
    void showCaption(int /*item*/) override {}

    bool viewIsOpen() const { return child("panel").currentFrame() != 1; }  ///< An item's view is open.
    void pressPanelBackground();                                            ///< The back area was clicked.
    void finishClosingPanel();                                              ///< The end of `closePanelSoon`.

    void flyIntoStrip(int item);      ///< Flies a new item into the strip.
    void takeAnotherPiece(int item);  ///< Flies a further piece of a held one.
    /// The item's picture flies from the pointer to the middle, and then the strip's content makes `settle`.
    void fly(int item, const Motion& settle, Callback landed);

    bool flying_ = false;
};

/// The level around a clip of its own.
inline Level1& levelOf(const Clip& clip) {
    return *clip.enclosing<Level1>();
}

}  // namespace sevenlock::level1
