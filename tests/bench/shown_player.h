#pragma once

#include <chrono>
#include <vector>

#include "platform/desktop/renderer.h"
#include "platform/desktop/window.h"
#include "playtest/player.h"

namespace sevenlock {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A frame of a wait, which the next follows after this long. The frame of an input is followed at once.
inline constexpr Player::Duration framePeriod{16};
/// A trace taps the instant that it can. A quick player takes this long before a press, while pictures are
/// decoded ahead.
inline constexpr Player::Duration glance{250};

/// The path and frame of the clip that shows a picture.
std::string whereShown(Clip& root, const Picture* picture);

/// Hands everything on to another canvas, and adds up the time that takes: with a GPU it is not ours to
/// spend.
class TimedCanvas : public Canvas {
public:
    explicit TimedCanvas(Canvas& canvas) : canvas_(canvas) {}

    Rect area() const override { return canvas_.area(); }
    Rect begin(const Rect& changed) override { return canvas_.begin(changed); }
    void clear(const Rect& part) override;
    void draw(const SharedImage& image, const Matrix& matrix, double alpha, const Rect& clip) override;
    void present() override;

    Milliseconds spent{};

private:
    void timed(const Callback& work);

    Canvas& canvas_;
};

/// Plays traces in a real window, sixty frames to the second of play, and times every frame that is drawn.
class ShownPlayer {
public:
    ShownPlayer();

    void play(std::string_view trace);

    /// In milliseconds.
    struct FrameTimes {
        double ownWork;  ///< Input, scripts, the drawing's list, small pictures.
        double filling;  ///< Filling pixels and handing them to the screen.
        bool heldBack;   ///< The frame before stayed on screen while a picture was decoded.
        int line;        ///< The number of the trace's line, the input or the wait, that it followed.
    };
    std::vector<FrameTimes> frames;

    /// A picture that a frame held back lacked, and the clip that was to show it.
    struct Late {
        std::size_t frame;  ///< In `frames`.
        std::string clip;   ///< Its path and frame, such as "dor.m4.dc@2".
        std::string file;
        int pixels;
        LatePicture picture;
        double sinceInput;  ///< Milliseconds since the last press, release or key.
    };
    std::vector<Late> late;

private:
    void frame(const Callback& work);

    Player player_;
    Window window_{"Sevenlock"};
    TimedCanvas canvas_{window_.canvas()};
    Renderer renderer_;
    Clock::time_point lastInput_;
    int line_ = 0;
};

}  // namespace sevenlock
