#include "levels/patterns/nested_close_up.h"

#include "roomviews/hotspot_container.h"

namespace sevenlock {

Clip& holderBackButton(Content& content) {
    return content.enclosing<RoomHolder>()->child("Down_btn");
}

void showHolderBackButton(Content& content) {
    holderBackButton(content).show();
}

void NestedCloseUp::arm(Content& content) const {
    content.onClick(content.child(area), [this, &content, outerFrame = content.currentFrame()] {
        outerControl(content).hide();
        onOpen(content);
        content.skipAhead();
        // The inner view may have found itself solved and moved on.
        if (Clip* control = content.find(back)) {
            content.on(backEvent, *control,
                       [this, &content, outerFrame] { pressInnerBack(content, outerFrame); });
        } else {
            outerControl(content).show();
        }
    });
}

void NestedCloseUp::pressInnerBack(Content& content, int outerFrame) const {
    // The content stays, so its watchers and delays would outlive the inner view's parts.
    content.dropOwnWork();
    outerControl(content).show();
    content.gotoAndStop(outerFrame);
}

}  // namespace sevenlock
