#pragma once

#include "levels/patterns/content.h"

namespace sevenlock {

/// The back button of the room holder around a close-up's content.
Clip& holderBackButton(Content& content);
/// For the solve of an inner view, which is then never left by its own control.
void showHolderBackButton(Content& content);

/// A view inside a close-up. A tap opens it on the next rest, where a back control of its own takes the place
/// of the outer one and leads back to this frame.
struct NestedCloseUp {
    std::string area = "mc";
    std::string back = "Down_btn";
    Event backEvent = Event::click;
    std::function<Clip&(Content&)> outerControl = holderBackButton;
    Action onOpen;

    void arm(Content& content) const;

    void pressInnerBack(Content& content, int outerFrame) const;  ///< The inner back control was used.
};

}  // namespace sevenlock
