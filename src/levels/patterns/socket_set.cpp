/*
 * Fills sockets one tap at a time and moves the content on once all their flags are set. A tap
 * sets the flag and settles the item first, then shows the filling, and only after that looks
 * whether the set is full. Because the flags go ahead of the picture, arming can rebuild every
 * socket from them.
 */
#include "levels/patterns/socket_set.h"

#include <algorithm>

namespace sevenlock {

void SocketAnimation::fill(int item, Callback onFilled) {
    item_ = item;
    onFilled_ = std::move(onFilled);
    level().itemClip(item).setAlpha(0);
    advance();
}

void SocketAnimation::onFrame(int frame) {
    Content::onFrame(frame);
    // Reports one frame before the end: a clip of 10 frames calls back on frame 9. Without a
    // callback the clip was not started by `fill`, and the strip is left alone.
    if (frame != totalFrames() - 1 || !onFilled_) return;
    level().itemClip(item_).setAlpha(1);
    onFilled_();
}

void SocketSet::arm(Content& content) const {
    // The game may have been saved, or the close-up left, while the last socket was filling.
    if (checks(content)) {
        content.skipAhead();
        return;
    }
    for (int k = 1; const Socket& socket : sockets) {
        content.child(stem, k++).gotoAndStop(content.level().isSet(socket.filled) ? lastFrameOfClip : 1);
    }
    content.onClick(content.child(area), [this, &content] { fill(content); });
}

void SocketSet::fill(Content& content) const {
    Level& level = content.level();
    const auto wantsSelected = [&](const Socket& each) {
        return !level.isSet(each.filled) && level.isSelected(each.item);
    };
    const auto socket = std::ranges::find_if(sockets, wantsSelected);
    if (socket == sockets.end() || !needs.holds(level)) return;

    // Set before the search below, so that `wantsSelected` no longer counts this socket.
    level.set(socket->filled);
    // With two sockets for one unstacked item, the first tap only deselects it and the second
    // spends it. A stacked item is spent from at each tap.
    if (level.stackOf(socket->item) == nullptr && std::ranges::any_of(sockets, wantsSelected)) {
        level.selectNothing();
    } else {
        level.spend(socket->item);
    }

    const auto goOn = [this, &content, frame = content.currentFrame()] {
        // The content may have moved on while the socket played. The frame is compared first, so
        // that `checks` does not run `onFull` from a different frame.
        if (content.currentFrame() == frame && checks(content)) content.advance();
    };
    // Sockets are counted from 0 in the vector and from 1 in the clip names.
    Clip& clip = content.child(stem, static_cast<int>(socket - sockets.begin()) + 1);
    if (auto* animation = dynamic_cast<SocketAnimation*>(&clip)) {
        animation->fill(socket->item, goOn);
    } else {
        clip.gotoAndStop(lastFrameOfClip);
        goOn();
    }
}

bool SocketSet::checks(Content& content) const {
    Level& level = content.level();
    // An empty list of sockets counts as full.
    if (!std::ranges::all_of(sockets, [&](const Socket& each) { return level.isSet(each.filled); }))
        return false;
    level.set(allFilled);
    onFull(content);
    return true;
}

std::vector<SocketSet::Socket> socketsFor(int item, std::initializer_list<Flag> filled) {
    std::vector<SocketSet::Socket> sockets;
    for (const Flag flag : filled) sockets.push_back({item, flag});
    return sockets;
}

}  // namespace sevenlock
