// The botanist's tablet on the examine panel.

#include "levels/level6/rooms.h"
#include "levels/patterns/content.h"

namespace sevenlock::level6 {
namespace {

/// The arrows `s1` and `s2` turn the pages `rr`. Each is hidden at its end of the log.
class TabletView : public Clip {
    void onFrame(int /*frame*/) override {
        onClick(child("s1"), [this] { turnTo(child("rr").currentFrame() - 1); });
        onClick(child("s2"), [this] { turnTo(child("rr").currentFrame() + 1); });
        turnTo(1);
    }

    void turnTo(int page) {
        Clip& pages = child("rr");
        pages.gotoAndStop(page);
        child("s1").setVisible(page > 1);
        child("s2").setVisible(page < pages.totalFrames());
    }
};

constexpr int highlights = 4;

/// A letter's highlight, which the pages play from frame 2 as each page comes.
class PageHighlight : public PlainAnimation {
public:
    using PlainAnimation::PlainAnimation;

    static int arrivalFrame(const Config& /*steps*/, const Symbol& /*symbol*/, const Clip& /*where*/) {
        return 2;
    }
};

class TabletPages : public LevelClip {
    void onFrame(int frame) override {
        if (frame == totalFrames()) level().set(&Vars::letters_seen);
        for (int k = 1; k <= highlights; ++k) {
            if (Clip* highlight = find(numbered("s", k))) highlight->gotoAndPlay(2);
        }
    }
};

}  // namespace

void bindTabletView(Library& library) {
    library.bind<TabletView>("tablet_view");
    library.bind<TabletPages>("tablet_pages");
    for (int k = 1; k <= highlights; ++k) library.bind<PageHighlight>(numbered("highlight", k), {});
}

}  // namespace sevenlock::level6
