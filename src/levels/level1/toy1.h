#pragma once

#include "engine/line_level.h"
#include "levels/level1/my_var1.h"

namespace sevenlock::level1 {

/// Level 1, Night Flight: three rooms in a line. Its close-ups are frames of the document, like its rooms.
class Toy1 : public LineLevel {
public:
    using Vars = MyVar1;

    Toy1(const LevelContext& context, Vars& vars);

    void EnabledFunc() override;
    void pickUp(Clip& picture, int item) override;
    void spend(int item) override;

    /// An item's view has given its reward: the panel closes shortly.
    void panel_close();
    /// Whether the hatch is open and the parachute at hand.
    bool won() const;
    void finals();  ///< Goes to the escape.
    /// Names the escape as where the clip's end leads, so that its pictures are decoded while it plays.
    void leadToFinals(Clip& clip) const;

private:
    void setUpRun() override;
    void enterRoom(bool firstOfRun) override;
    void pressArrow(std::string_view arrow) override;
    void pickUpAnother(Clip& picture, int item) override;
    void examine(int item) override;
    void seat(Clip& item, Point slot) override;
    void showCaption(int /*item*/) override {}

    bool DragClip() const { return child("panel").currentFrame() != 1; }  ///< An item's view is open.
    void on_nextbg();                                                     ///< The back area was clicked.
    void reset_close();                                                   ///< The end of `panel_close`.

    void subtakeInv(int item);   ///< Flies a new item into the strip.
    void subtakeInv1(int item);  ///< Flies a further piece of a held one.
    /// The item's picture flies from the pointer to the middle, and then the strip's content makes `settle`.
    void fly(int item, const Motion& settle, Callback landed);

    bool flying_ = false;
};

/// The level around a clip of its own.
inline Toy1& levelOf(const Clip& clip) {
    return *clip.enclosing<Toy1>();
}

}  // namespace sevenlock::level1
