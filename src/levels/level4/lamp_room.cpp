// The lamp room: clues to the locks of other rooms.

#include "levels/level4/rooms.h"
#include "levels/level4/stations.h"
#include "levels/level4/toggle_grid.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/state_animation.h"

namespace sevenlock::level4 {
namespace {

/// It springs back, and may be pressed again.
Content::Config lampSwitch(const std::string& area, Flag pressed, const std::string& lamp) {
    // The cover is given no flag of its own, only the area and what to do on opening. The press is
    // recorded in `pressed`, and the rewind at the last frame makes the switch ready for the next
    // tap.
    return {{1, CoverClip{.area = area, .onOpen = {setFlag(pressed), playSibling(lamp)}}},
            {lastFrameOfClip, Cue{rewind}}};
}

/// In the room a lamp stays lit once its switch has been pressed, though the close-up lights it afresh each
/// time.
Cue litOnceSwitched(std::string lamp, Flag pressed) {
    // The lambda keeps its own copy of the name, since it runs long after this function has
    // returned. It jumps to the lamp's last frame, so nothing is played on entering the room.
    return {[lamp = std::move(lamp), pressed](Content& content) {
        if (content.level().isSet(pressed)) content.child(lamp).gotoAndStop(lastFrameOfClip);
    }};
}

// Plays the sibling clip "ball" unless it has rolled before. The ball sets open6 itself on its
// frame 2.
void releaseBall(Content& content) {
    if (!content.level().vars<Vars>().open6) playSibling("ball")(content);
}

}  // namespace

void bindLampRoom(Library& library) {
    bindTowerRoom(library, "room_f8");

    // Adjacent literals join, so each pattern is one string of 13 characters in rows of 3, 2, 3, 2
    // and 3. A comma belongs only after a pattern's last row; one placed earlier would split it in
    // two. Solving sets puzzlesolved9, which the maze needs and which ends the paper's holding.
    bindStation(library, "grid",
                {
                    {1, showIf("ink_ask", unless(&Vars::pen_hitted))},
                    {1, showIf("ink_done", &Vars::pen_hitted)},
                    {1, ToggleGrid{.patterns = {"x.x"
                                                ".."
                                                ".x."
                                                ".."
                                                "x.x",
                                                "?x."
                                                ".."
                                                "xxx"
                                                ".."
                                                ".x?",
                                                "..."
                                                "xx"
                                                ".x."
                                                "xx"
                                                "???"},
                                   .needs = &Vars::pen_hitted,
                                   .solved = &Vars::puzzlesolved9,
                                   .onSolve = dropItem(Item::paper)}},
                });

    // Here the flags and lamps must be paired as in the two switches below: open15 with r1, open16
    // with r2. Otherwise the room would show a different lamp from the close-up.
    bindStation(library, "lamps", {},
                {{1, litOnceSwitched("r1", &Vars::open15)}, {1, litOnceSwitched("r2", &Vars::open16)}});
    library.bind<Content>("switch_mc", lampSwitch("mc", &Vars::open15, "r1"));
    library.bind<Content>("switch_nc", lampSwitch("nc", &Vars::open16, "r2"));
    library.bind<PlainAnimation>("lamp1");
    library.bind<PlainAnimation>("lamp2");

    bindStation(library, "ball_run", {});
    // The ball is released only on the cover's last frame, when it is out of the way.
    library.bind<Content>("ball_cover", {{1, CoverClip{&Vars::open3}}, {lastFrameOfClip, Cue{releaseBall}}});
    // open6 is set as the ball starts, not when it stops, so leaving during the roll does not lose
    // the clue.
    library.bind<Content>("ball",
                          {{1, StateAnimation{.played = &Vars::open6}}, {2, Cue{setFlag(&Vars::open6)}}});
}

}  // namespace sevenlock::level4
