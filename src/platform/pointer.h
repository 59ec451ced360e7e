#pragma once

#include <optional>
#include <vector>

#include "platform/stage.h"

namespace sevenlock {

/// Routes the one pointer to the clips under it.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    void press(Point point);
    void move(Point point);
    void release(Point point);
    void cancelPress();

    Point position() const { return position_; }
    Clip* hitAt(Point point) const;
    static bool takesAt(Clip& clip, Point point);
    Clip* coverAt(Point point) const;
    Cursor cursor() const;

    void startDrag(Clip& owner, Clip& target);
    void stopDrag() { dragged_ = {}; }
    void hide(Clip& owner) { hider_ = owner; }
    void show() { hider_ = {}; }
    void dropWorkOf(const Clip& owner);

private:
    /// A clip and its ancestors, from the inside out.
    using Chain = std::vector<Handle<>>;

    static bool takesKeyboard(const Clip& clip);
    static Clip* hit(Clip& clip, Point local, Point onStage, bool taking, bool throughGates = false);
    Chain arriveAt(Point point);
    void follow();
    void bubble(Event event, const Chain& chain);

    Stage& stage_;
    Point position_;
    std::optional<Chain> pressed_;  ///< While the pointer is down. Empty if the press met no clip.
    Handle<> dragOwner_;
    Handle<> dragged_;
    Handle<> hider_;
};

}  // namespace sevenlock
