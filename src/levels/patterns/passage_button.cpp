/*
 * Turns a tap on an area into a move to another room: the click checks the condition, runs the
 * leave action and moves at once or after the delay.
 */
#include "levels/patterns/passage_button.h"

namespace sevenlock {

void PassageButton::arm(Content& content) const {
    content.child(area).leadsTo(content.level(), room);
    content.onClick(content.child(area), [this, &content] {
        Level& level = content.level();
        if (!needs.holds(level)) return;
        onLeave(content);
        if (delay == Time::zero()) {
            level.goToRoom(room);
            return;
        }
        level.closeInputGate();
        // Takes the room name by value, so the delayed move reads neither this rule nor the
        // content.
        level.after(delay, [&level, room = room] {
            level.openInputGate();
            level.goToRoom(room);
        });
    });
}

}  // namespace sevenlock
