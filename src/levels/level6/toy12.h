#pragma once

#include "engine/line_level.h"
#include "levels/level6/my_var12.h"

namespace sevenlock::level6 {

/// Level 6, Adrift: six rooms in a line, with a door between each and the next.
class Toy12 : public LineLevel {
public:
    using Vars = MyVar12;

    Toy12(const LevelContext& context, Vars& vars);

    void pickUp(Clip& picture, int item) override;
    void prev() { panMdFun(); }  ///< Selects nothing.
    void tab_used_fun();         ///< The tablet has done its work and leaves the strip.
    /// Shows or hides the arrows. Right is shown only once the room's door is open.
    void showArrows(bool shown);

private:
    void enterRoom(bool firstOfRun) override;
    void mendLoadedGame() override;
    void pressArrow(std::string_view arrow) override;
    void showCaption(int item) override;
    void btncloserfuns() override;

    void eff(Clip& picture);       ///< The picked picture glows, throws stars and shrinks away.
    void subtakeInv(int item);     ///< Puts an item at the head of the strip.
    void Eventremov(int item);     ///< The strip settles on its first page.
    void EventremovFun(int item);  ///< The new item grows in its slot.
};

/// The level around a clip of its own.
inline Toy12& levelOf(const Clip& clip) {
    return *clip.enclosing<Toy12>();
}

inline Vars& varsOf(const Clip& clip) {
    return levelOf(clip).vars<Vars>();
}

}  // namespace sevenlock::level6
