#include "platform/desktop/main_loop.h"

#include <algorithm>
#include <utility>

#include "platform/desktop/sdl_support.h"

namespace sevenlock {
namespace {

constexpr Time choresPeriod = 1s;
/// How early the chores may run, with a wake that comes anyway, rather than wake the game for themselves: a
/// level's clocks tick each second.
constexpr Time choresLead = choresPeriod / 2;

/// The loop never sleeps past its chores, so a longer step means that the process was suspended.
constexpr Time longestStep = choresPeriod + 250ms;

bool spoilsPicture(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

}  // namespace

MainLoop::MainLoop(Window& window, Renderer& renderer, Stage& stage, DeviceListener deliver, Callback chores,
                   Callback shown, std::vector<Window::Watch> watches)
    : window_(window),
      stage_(stage),
      deliver_(std::move(deliver)),
      chores_(std::move(chores)),
      shown_(std::move(shown)),
      watches_(std::move(watches)),
      input_(window, stage, deliver_),
      renderer_(renderer) {
    // As an event, at the time when it comes.
    for (Window::Watch& watch : watches_) {
        watch.ready = [this, ready = std::move(watch.ready)] {
            advance();
            ready();
        };
    }
}

void MainLoop::run() {
    origin_ = Clock::now() - stage_.now();
    deliver_(DeviceEvent::invoked);
    try {
        while (!ending_) turn();
    } catch (...) {
        // A damaged picture, or a sound thread that stopped, ends the game between two events, with the game
        // whole, and it is kept.
        // One that a handler threw has left its work half done, and the last save is worth more.
        if (!stage_.interrupted()) leave();
        throw;
    }
    leave();
}

void MainLoop::leave() {
    input_.deactivate();
    deliver_(DeviceEvent::quitting);
}

void MainLoop::turn() {
    advance();
    if (Clock::now() >= nextChores_ - choresLead) {
        nextChores_ = Clock::now() + choresPeriod;
        chores_();
    }
    window_.setCursor(stage_.cursor());
    window_.setTyping(stage_.focused() != nullptr);
    drawPending_ = Clock::now() < nextFrame_;
    if (!drawPending_ && window_.visible()) draw();

    if (!window_.await(std::chrono::ceil<std::chrono::milliseconds>(wakeTime() - Clock::now()), watches_))
        return;
    for (SDL_Event event; !ending_ && SDL_PollEvent(&event) != 0;) dispatch(event);
}

void MainLoop::advance() {
    const auto now = Clock::now();
    origin_ = std::max(origin_, now - stage_.now() - longestStep);
    stage_.advanceTo(std::chrono::floor<Time>(now - origin_));
}

void MainLoop::dispatch(const SDL_Event& event) {
    advance();
    // SDL makes this event of a closed window, SIGINT and SIGTERM alike. A window destroyed from outside
    // closes the game in the same way.
    if (event.type == SDL_QUIT || window_.destroyedBy(event)) ending_ = true;
    if (spoilsPicture(event)) renderer_.invalidate();
    input_.handle(event);
}

void MainLoop::draw() {
    // Sleeps are rounded up, so aim a little early: a screen that makes us wait for it then sets the pace.
    nextFrame_ = Clock::now() + window_.refreshPeriod() - 1ms;
    const Renderer::Outcome outcome = renderer_.show(stage_);
    drawPending_ = outcome == Renderer::Outcome::heldBack || renderer_.sharpening();
    if (outcome == Renderer::Outcome::drawn && shown_) std::exchange(shown_, {})();
}

MainLoop::Clock::time_point MainLoop::wakeTime() const {
    auto wake = nextChores_;
    if (const auto due = stage_.nextDue()) wake = std::min(wake, origin_ + *due);
    if (window_.visible() && (drawPending_ || stage_.animating())) wake = std::min(wake, nextFrame_);
    return wake;
}

}  // namespace sevenlock
