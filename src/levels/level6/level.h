#pragma once

#include "engine/line_level.h"
#include "levels/level6/state.h"

namespace sevenlock::level6 {

/// Level 6, Adrift: six rooms in a line, with a door between each and the next.
class Level6 : public LineLevel {
public:
    using Vars = Level6State;

    Level6(const LevelContext& context, Vars& vars);

    void pickUp(Clip& picture, int item) override;
    void prev() { selectNothing(); }  ///< Selects nothing.
    void retireTablet();              ///< The tablet has done its work and leaves the strip.
    /// Shows or hides the arrows. Right is shown only once the room's door is open.
    void showArrows(bool shown);

private:
    void enterRoom(bool firstOfRun) override;
    void declareWays() override;
    void mendLoadedGame() override;
    void pressArrow(std::string_view arrow) override;
    void showCaption(int item) override;
    void pressPanelClose() override;

    void glowAndShrink(Clip& picture);  ///< The picked picture glows, throws stars and shrinks away.
    void flyIntoStrip(int item);        ///< Puts an item at the head of the strip.
    void settleStrip(int item);         ///< The strip settles on its first page.
    void growNewItemIn(int item);       ///< The new item grows in its slot.
};

/// The level around a clip of its own.
inline Level6& levelOf(const Clip& clip) {
    return *clip.enclosing<Level6>();
}

inline Vars& varsOf(const Clip& clip) {
    return levelOf(clip).vars<Vars>();
}

}  // namespace sevenlock::level6
