// What the rooms have in common.

#include "levels/level3/rooms.h"

#include <algorithm>

#include "levels/patterns/drag_slider.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"

namespace sevenlock::level3 {

namespace {

/// A handle that jumps to where it is pressed, then slides as any other. It never jumps back past its start.
struct GrabbedSlider {
    DragSlider slide;

    void arm(Content& content) const {
        Clip& grip = content.child(slide.handle);
        // `start` is read as the handle is armed, but the mark at the press, in the parent's
        // coordinates. With a start of 10 and a mark at 90, a press at 120 puts the handle at 90,
        // and one at -5 puts it at 10. min and max keep the clamp valid whichever side the mark is
        // on.
        content.onPress(grip, [&content, &grip, start = grip.x(), mark = slide.mark] {
            const double to = grip.parent()->fromStage(content.child(mark).bounds().centre()).x;
            grip.setX(std::clamp(grip.parent()->pointer().x, std::min(start, to), std::max(start, to)));
        });
        slide.arm(content);
    }
};

Step firstHandle(int frame, bool grabbed) {
    if (grabbed) return {frame, GrabbedSlider{}};
    return {frame, DragSlider{}};
}

}  // namespace

Action retireWhen(Condition allTaken) {
    // The condition is tested at each run, so one action can serve several pickups and do nothing
    // until the last.
    return [allTaken = std::move(allTaken)](Content& content) {
        if (allTaken.holds(content.level())) retireCloseUp(content);
    };
}

void bindMarbleRun(Library& library, const std::string& symbol, const MarbleRun& flags) {
    const Action deliverMarble = [ladder = flags.ladder](Content& content) {
        // A hotspot without a `marble` clip is passed over.
        if (Clip* marble = containerOf(content).child("m", ladder).find("marble")) marble->show();
    };
    // Frames 2 to 4 each name a flag; the first slide is given none.
    library.bind<Content>(symbol, {
                                      firstHandle(1, flags.grabbed),
                                      {2, UseTarget{Item::marble, flags.loaded, "mc3"}},
                                      {3, DragSlider{"mc1", "ss1", flags.carried}},
                                      {4, CoverClip{flags.released, "nc1"}},
                                      {nextToLastFrame, Cue{{deliverMarble, retireCloseUp, closeCloseUp}}},
                                  });
    library.bind<RoomMirror>(symbol + "_mirror", {flags.released});
}

void Flourish::onFrame(int frame) {
    if (frame == 1) play();
}

}  // namespace sevenlock::level3
