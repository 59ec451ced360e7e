#include "levels/level6/stage_mirror.h"

namespace sevenlock::level6 {

void StageMirror::onFrame(int frame) {
    if (frame == 1) refresh();
}

void StageMirror::refresh() {
    int reached = 1;
    for (int frame = 2; const Condition& stage : config_.stages) {
        if (stage.holds(level())) reached = frame;
        ++frame;
    }
    gotoAndStop(reached);
    for (const Detail& detail : config_.details) {
        if (Clip* picture = find(detail.picture)) picture->setVisible(!level().isSet(detail.gone));
    }
}

void refreshMirror(Clip& mirror) {
    // Parents first, so that a mirror inside another is refreshed on the frame that its parent comes to.
    mirror.forEach([](Clip& clip) {
        if (auto* staged = dynamic_cast<StageMirror*>(&clip)) staged->refresh();
    });
}

}  // namespace sevenlock::level6
