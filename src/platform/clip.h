#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/art.h"
#include "platform/drawing.h"

namespace sevenlock {

using namespace std::chrono_literals;

class Clip;
class Library;
class Stage;

/// A span of stage time, or an instant counted from the stage's creation.
using Time = std::chrono::microseconds;

/// Names a delay or an interval within the running app. 0 names none.
using TimerId = int;

using Callback = std::function<void()>;

/// A frame by number, from 1, or by label. Numbers below 0 count from the end: -1 is the last frame.
struct Frame {
    int number = 0;
    std::string label;

    Frame(int frame) : number(frame) {}
    Frame(const char* name) : label(name) {}
    Frame(std::string_view name) : label(name) {}
    Frame(std::string name) : label(std::move(name)) {}
};

inline constexpr int lastFrameOfClip = -1;
inline constexpr int nextToLastFrame = -2;

/// `change` is the change of an editable text; `tick` comes 30 times a second, to stage listeners only.
enum class Event : std::uint8_t { press, release, click, move, change, tick };

/// Where a tween goes. What it does not name stays as it is.
struct Motion {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> rotation;  ///< Not wrapped: from 0 to 360 is a whole turn.
    std::optional<double> alpha;
    std::optional<bool> visible;  ///< Takes effect at the end.
    Easing easing = Easing::out;
};

/// A reference to a clip that knows when the clip has left the stage.
template <class T = Clip>
class Handle {
public:
    Handle() = default;
    Handle(T& clip) : self_(clip.self_) {}

    T* get() const { return self_ ? static_cast<T*>(*self_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<Clip*> self_;
};

/// "d3" from "d" and 3.
std::string numbered(std::string_view stem, int number);

/// A thing on the stage: an instance of a symbol, with a timeline, children and perhaps code.
///
/// A clip starts stopped on frame 1 and, when played, stops on its last frame, unless its art says that it
/// loops. Children exist from the first `onFrame` on, not in the constructor.
///
/// A removed clip stays in memory, with its children and its parent, until the event that removed it has been
/// handled, so its running code may go on. It no longer changes frame, and whatever it starts is dropped.
/// Keep a `Clip&` across events only if that clip cannot leave before its user does; otherwise keep a Handle.
class Clip {
public:
    Clip();
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // The tree. Groups without a name or a timeline are looked through.

    Stage& stage() const { return *stage_; }
    const Symbol& symbol() const { return *symbol_; }
    const std::string& name() const { return placement_->name; }
    /// Where its parent's art, or the code that added it, puts it.
    const Placement& placement() const { return *placement_; }
    /// Whether code added it, rather than a timeline of the art: its placement leaves with it.
    bool addedByCode() const { return ownPlacement_ != nullptr; }
    /// The number that ends its name, or 0.
    int number() const;
    /// The names from the root down, such as "red.dor.m4.dc.d1".
    std::string path() const;
    /// The clip in whose coordinates it stands.
    Clip* parent() const { return parent_; }
    bool onStage() const { return *self_ != nullptr; }

    /// Null if the frame shown has no such child.
    Clip* find(std::string_view name) const;
    /// Reports a missing child as a defect and gives a stand-in that ignores everything.
    Clip& child(std::string_view name) const;
    Clip& child(std::string_view stem, int number) const { return child(numbered(stem, number)); }
    /// The children `<stem>1`, `<stem>2` and so on, as far as there are any.
    std::vector<Clip*> series(std::string_view stem) const;
    /// Calls `visit` for this clip and every clip inside it, parents first.
    void forEach(const std::function<void(Clip&)>& visit);

    /// The nearest clip of a class around this one, or null.
    template <class T>
    T* enclosing() const {
        for (Clip* clip = parent_; clip != nullptr; clip = clip->parent_) {
            if (auto* found = dynamic_cast<T*>(clip)) return found;
        }
        return nullptr;
    }

    /// Puts a new clip on top of the children, as an instance of a symbol such as "kit/star".
    Clip& add(std::string_view symbol, std::unique_ptr<Clip> clip = nullptr);
    void remove();
    /// Its place among its parent's children, 0 at the bottom.
    int depth() const;
    void setDepth(int depth);
    void raise();

    // The timeline. A jump places the frame's children and runs its script before it returns. A jump to the
    // frame shown only stops or plays. A jump to a frame that the art lacks is a defect and does nothing.

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The label of the frame shown or of the nearest one before it.
    std::string_view currentLabel() const;
    bool hasLabel(std::string_view label) const { return symbol_->frameOf(label) != 0; }
    /// 0, and a defect, if there is no such frame.
    int resolve(const Frame& frame) const;
    /// The number of a frame of a symbol's timeline, or 0 if it has no such frame.
    static int frameNumber(const Symbol& symbol, const Frame& frame);
    /// The frame on which a clip of the symbol would come if it were placed inside this one now, as its class
    /// can tell from the game before there is one: a close-up comes as its steps left it. 0 if it cannot.
    int arrivalFrame(const Symbol& symbol) const;
    bool playing() const { return playing_; }
    void gotoAndStop(const Frame& frame) { jump(resolve(frame), false); }
    void gotoAndPlay(const Frame& frame) { jump(resolve(frame), true); }
    void stop() { setPlaying(false); }
    void play() { setPlaying(true); }
    void nextFrame();
    void prevFrame();

    // How it stands and looks. The art's keyed motion comes on top of these.

    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    Point position() const { return {pose_.x, pose_.y}; }
    double scale() const { return pose_.scaleX; }
    double rotation() const { return pose_.rotation; }
    double alpha() const { return pose_.alpha; }
    bool visible() const { return visible_; }
    void setX(double x) { pose_.x = x; }
    void setY(double y) { pose_.y = y; }
    void moveTo(Point position);
    void setScale(double scale) { pose_.scaleX = pose_.scaleY = scale; }
    void setRotation(double degrees) { pose_.rotation = normalAngle(degrees); }
    void setAlpha(double alpha) { pose_.alpha = alpha; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> glow) { glow_ = glow; }
    /// From now on only what lies under `shape` is seen or hit, and `shape` is not drawn. Null ends that.
    void setMask(Clip* shape);
    /// Uncovers the clip through a square that grows from a point of its bounds: 1 top left to 9 bottom
    /// right.
    void irisIn(int startPoint, Time duration, Easing easing);

    Point toStage(Point local = {}) const { return stageMatrix() * local; }
    Point fromStage(Point point) const { return stageMatrix().inverse() * point; }
    /// The pointer in this clip's own coordinates.
    Point pointer() const;
    /// On the stage: its hit area if it has one, else the rectangle around its solid pixels.
    Rect bounds() const;
    /// Whether its pixels or hit areas lie at a point of the stage, seen or not.
    bool covers(Point point) const;
    /// Whether it is shown and not cut away: it and all around it are visible, and what it covers, if
    /// anything, lies partly on the stage and within the windows and masks around it, as an item in the
    /// strip's window does and one paged away does not.
    bool inReach() const;
    /// Overlap counts what a press counts: solid pixels and hit areas. A clip asked about without either is a
    /// defect, since it could never overlap anything.
    bool boundsOverlap(const Clip& other) const;
    bool pixelsOverlap(const Clip& other) const;

    // Text fields.

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    /// Gives an editable field the keyboard, as a press on it does. It loses it when it leaves the stage.
    void focus();
    /// A field that is not selectable gives up the keyboard and takes no press.
    void setSelectable(bool selectable);

    // Input. This clip owns what it hooks, on whatever target: the hook ends with either of the two. A
    // handler is known by its type, so hooking the same lambda again hooks it once, in its first place, and
    // the newest one runs. Handlers take no arguments.

    bool inputEnabled() const { return inputEnabled_; }
    /// With its input off a clip takes nothing, nor do its children.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    /// A clip that listens for presses or clicks shows the hand cursor unless it is told not to.
    void setHandCursor(bool hand) { handCursor_ = hand; }
    bool listens(Event event) const;

    void on(Event event, Clip& target, Callback handler);
    void onPress(Clip& target, Callback handler) { on(Event::press, target, std::move(handler)); }
    void onClick(Clip& target, Callback handler) { on(Event::click, target, std::move(handler)); }
    /// Listens on the whole stage, whatever lies under the pointer and whether or not input is on.
    void onStage(Event event, Callback handler) { on(event, stageTarget(), std::move(handler)); }
    /// Takes this clip's handlers off a target: those for one event, or all.
    void unhook(Clip& target, std::optional<Event> event = std::nullopt);
    void unhookStage(std::optional<Event> event = std::nullopt) { unhook(stageTarget(), event); }

    // Time. What a clip starts ends with it.

    TimerId after(Time delay, Callback callback);
    TimerId every(Time period, Callback callback);
    /// Ignores an id that names no running timer.
    void cancel(TimerId timer);
    /// Takes the properties over from any running tween. `done` comes on time even if `target` has gone.
    void tween(Clip& target, Time duration, const Motion& motion, Callback done = {});
    /// Drops this clip's delays, intervals, tweens, drag and stage listeners.
    void dropOwnWork();
    /// The same for this clip and every clip inside it.
    void dropPendingWork();

    /// Keeps `target`'s origin on the pointer, in place of any clip dragged so far.
    void startDrag(Clip& target);
    void stopDrag();
    void setPointerHidden(bool hidden);

    // What may come next: a hint for what prepares pictures ahead. It changes nothing in play.

    /// A timeline on one of its frames, as the player may come to see it.
    struct View {
        const Symbol* timeline = nullptr;
        int frame = 0;

        bool operator==(const View&) const = default;
    };
    /// One tap, or the end of an animation, that may bring a view. `from` 0: a press on this clip, while it
    /// is in reach. Otherwise while this clip's own timeline shows that frame, whether it is on the stage or
    /// a view that other ways lead to.
    struct Way {
        int from = 0;
        View to;

        bool operator==(const Way&) const = default;
    };
    /// A press on this clip, or its own end, may move `timeline` to a frame, by number or label. A frame that
    /// the art lacks leads nowhere, without a defect.
    void leadsTo(const Clip& timeline, const Frame& frame);
    /// The same for a timeline that is not on the stage yet, such as a clip that a frame of the level brings.
    void leadsTo(const Symbol& timeline, const Frame& frame);
    void leadsNowhere();
    /// While its own timeline shows `from`, a tap may move `timeline` to `to`. A timeline with ways from
    /// its frames goes nowhere else, but on while it plays.
    void wayFrom(const Frame& from, const Symbol& timeline, const Frame& to);
    void wayFrom(const Frame& from, const Clip& timeline, const Frame& to) {
        wayFrom(from, timeline.symbol(), to);
    }
    /// Forgets the ways from its frames, to declare them anew.
    void clearWaysFrom();
    /// The ways, each as long as this clip lives.
    const std::vector<Way>& ways() const { return ways_; }

    /// Reports as a defect that it lacks something that the code asked for, such as "child d3 on frame 2",
    /// unless it has left the stage, where its code may still be running to its end.
    void reportMissing(const std::string& what) const;

protected:
    /// The frame scripts: runs on entering a frame, before the first scripts of the children that came with
    /// it.
    virtual void onFrame(int /*frame*/) {}
    /// The classes of the clips inside this one. Null: those of its parent.
    virtual const Library* ownLibrary() const { return nullptr; }

private:
    template <class T>
    friend class Handle;
    friend class Painter;
    friend class Pointer;
    friend class Scheduler;
    friend class Stage;

    struct Listener;
    struct Iris {
        int startPoint;
        Time start;
        Time duration;
        Easing easing;
    };
    /// A picture (no clip) or a clip.
    struct Child {
        const Placement* placement;
        std::unique_ptr<Clip> clip;
    };

    bool hasTimeline() const { return symbol_->frames > 0; }
    const Clip& timeline() const;
    void attach(Stage& stage, Clip* parent, const Placement& placement);
    void place(int frame);
    std::unique_ptr<Clip> makeClip(const Symbol& symbol) const;
    Child build(const Placement& placement);
    void discard(std::unique_ptr<Clip> clip);
    void jump(int frame, bool playing);
    void runPendingScripts();
    void setPlaying(bool playing);
    void stepFrame();
    Time framePeriod() const;
    void changeWays();

    Placement::Look lookOf(const Placement& placement, const Pose& pose) const;
    Placement::Look lookOf(const Child& child) const;
    Matrix stageMatrix() const;
    Rect boundsUnder(const Matrix& matrix) const;
    Rect shapeForOverlap() const;
    bool coversLocal(Point local) const;
    std::optional<Rect> ownArea() const;

    Clip& stageTarget() const;
    void notify(Event event);

    std::shared_ptr<Clip*> self_;  ///< Shared with the handles. Points at null once removed.
    Stage* stage_ = nullptr;
    Clip* parent_ = nullptr;
    const Library* library_ = nullptr;
    const Symbol* symbol_ = nullptr;
    const Placement* placement_ = nullptr;
    std::unique_ptr<Placement> ownPlacement_;  ///< Of a clip that code added.
    std::vector<Child> children_;
    std::vector<std::shared_ptr<Listener>> listeners_;

    int frame_ = 1;
    int placedFrame_ = 0;
    bool playing_ = false;
    bool scriptPending_ = true;
    Time frameEntered_{};

    Pose pose_;
    bool visible_ = true;
    bool inputEnabled_ = true;
    bool handCursor_ = true;
    bool selectable_ = true;
    std::optional<Glow> glow_;
    std::optional<Iris> iris_;
    Handle<> mask_;
    Handle<> masked_;
    std::string text_;
    std::vector<Way> ways_;
};

}  // namespace sevenlock
