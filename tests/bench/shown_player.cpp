/*
 * Plays a trace against a real window and records, for each frame drawn, its own work apart from
 * the time spent inside the canvas. Waits are cut into paced slices, a start is drawn but not
 * recorded, and other lines make one frame each. `play` sets `line_` and `lastInput_` before it
 * calls `frame`, which reads them.
 */
#include "bench/shown_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "platform/desktop/folders.h"

namespace sevenlock {
namespace {

/// Whether a timeline shows the picture on its current frame, itself or through groups without timelines.
bool shows(const Symbol& symbol, int frame, const Picture* picture) {
    return std::ranges::any_of(symbol.placements, [&](const Placement& placement) {
        if (!placement.standsOn(frame)) return false;
        if (placement.picture == picture) return true;
        // A symbol with frames of its own is not entered, since its current frame may differ from
        // this one.
        return placement.symbol != nullptr && placement.symbol->frames == 0 &&
               shows(*placement.symbol, frame, picture);
    });
}

}  // namespace

std::string whereShown(Clip& root, const Picture* picture) {
    // Stays "?" when no clip matches; when several do, the last one visited wins.
    std::string where = "?";
    root.forEach([&](Clip& clip) {
        if (clip.symbol().frames > 0 && shows(clip.symbol(), clip.currentFrame(), picture)) {
            where = fmt::format("{} ({})@{}", clip.path(), clip.symbol().name, clip.currentFrame());
        }
    });
    return where;
}

void TimedCanvas::clear(const Rect& part) {
    timed([&] { canvas_.clear(part); });
}

void TimedCanvas::draw(const SharedImage& image, const Matrix& matrix, double alpha, const Rect& clip) {
    timed([&] { canvas_.draw(image, matrix, alpha, clip); });
}

void TimedCanvas::present() {
    timed([&] { canvas_.present(); });
}

// Only adds to `spent`; `frame` sets it back to zero.
void TimedCanvas::timed(const Callback& work) {
    const auto start = Clock::now();
    work();
    spent += Clock::now() - start;
}

ShownPlayer::ShownPlayer() : renderer_(canvas_, assetsFolder()) {}

void ShownPlayer::play(std::string_view trace) {
    for (const Line& line : linesOf(trace)) {
        line_ = line.number;
        const auto words = split(line.text);
        if (words[0] == "wait") {
            // A wait of 40 makes slices of 16, 16 and 8, and a wait of 0 makes none.
            for (Player::Duration left(wholeNumber(words[1])); left > 0ms; left -= framePeriod) {
                // Taken before the work, so that the work counts towards the period. After a frame
                // that overruns, the sleep returns at once.
                const auto next = Clock::now() + framePeriod;
                frame([&] { player_.wait(std::min(left, framePeriod)); });
                std::this_thread::sleep_until(next);
            }
        } else if (words[0] == "start") {
            // It passes the pages unseen, so its first room is not a frame that a player would get. It is
            // drawn all the same, or the first frame timed would be the one that makes the canvas.
            player_.run(line);
            while (renderer_.show(player_.stage()) == Renderer::Outcome::heldBack)
                std::this_thread::sleep_for(1ms);
            std::this_thread::sleep_for(1s);
        } else {
            // The pause comes before `lastInput_` is taken, so it counts neither in `sinceInput`
            // nor in the frame's time.
            if (words[0] == "press") std::this_thread::sleep_for(glance);
            lastInput_ = Clock::now();
            frame([&] { player_.run(line); });
        }
    }
}

void ShownPlayer::frame(const Callback& work) {
    canvas_.spent = {};
    const auto start = Clock::now();
    work();
    const Renderer::Outcome outcome = renderer_.show(player_.stage());
    if (outcome == Renderer::Outcome::unchanged) return;
    if (outcome == Renderer::Outcome::heldBack) {
        // Must run before the push below: `frames.size()` is the index that this frame is about to
        // get.
        for (const LatePicture& picture : renderer_.late()) {
            late.push_back({frames.size(), whereShown(player_.stage().root(), picture.picture),
                            picture.picture->file, picture.picture->pixelWidth * picture.picture->pixelHeight,
                            picture, Milliseconds(Clock::now() - lastInput_).count()});
        }
    }
    // With 20 ms since the start and 12 of them in the canvas, `ownWork` is 8 and `filling` 12.
    frames.push_back({Milliseconds(Clock::now() - start - canvas_.spent).count(), canvas_.spent.count(),
                      outcome == Renderer::Outcome::heldBack, line_});
}

}  // namespace sevenlock
