/*
 * Sorts SDL events by type and passes them on as pointer, typing and activity calls. Mouse and
 * finger events are first turned into stage coordinates, then go through `press`, `move` and
 * `release`, which share `holder_` to let one source at a time through. Window and app events meet
 * in `setActive`, which reports changes of `active_` only.
 */
#include "platform/desktop/input.h"

#include "platform/desktop/sdl_support.h"
#include "platform/desktop/window.h"

namespace sevenlock {

// Keeps references to the window and the stage, so both must outlive it.
Input::Input(const Window& window, Stage& stage, DeviceListener deliver)
    : window_(window), stage_(stage), deliver_(std::move(deliver)) {}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: move({}, window_.toStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
        case SDL_KEYDOWN: handleKey(event); break;
        case SDL_TEXTINPUT: stage_.type(event.text.text); break;
        case SDL_WINDOWEVENT: handleWindow(event); break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
        default: break;
    }
}

// With `holder_` empty, the release of a button or finger still down is ignored, so the cancelled
// press cannot end as a tap.
void Input::deactivate() {
    active_ = false;
    holder_.reset();
    stage_.cancelPress();
    deliver_(DeviceEvent::deactivated);
}

void Input::press(Source source, Point point) {
    if (holder_) return;
    holder_ = source;
    stage_.press(point);
}

// With no holder the default source, -1 and -1, stands in, which is the mouse's.
void Input::move(Source source, Point point) {
    // Only the mouse hovers.
    if (holder_.value_or(Source{}) == source) stage_.move(point);
}

void Input::release(Source source, Point point) {
    // An empty `holder_` equals no source, so a release whose press was refused or cancelled stops
    // here.
    if (holder_ != source) return;
    holder_.reset();
    stage_.release(point);
}

void Input::handleMouseButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Point point = window_.toStage(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        press({}, point);
    } else {
        release({}, point);
    }
}

void Input::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports fingers too, but it is the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const Source source{touch.touchId, touch.fingerId};
    // SDL gives finger positions as fractions of the window: an x of 0.5 is half of
    // `stageArea.width`.
    const Point point{touch.x * stageArea.width, touch.y * stageArea.height};
    switch (event.type) {
        case SDL_FINGERDOWN: press(source, point); break;
        case SDL_FINGERUP: release(source, point); break;
        default: move(source, point); break;
    }
}

void Input::handleKey(const SDL_Event& event) {
    // Repeats count here, so a held key goes on erasing, while `keyDown` is delivered once.
    if (event.key.keysym.sym == SDLK_BACKSPACE) stage_.backspace();
    if (event.key.repeat == 0) deliver_(DeviceEvent::keyDown);
}

void Input::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
        default: break;
    }
}

void Input::setActive(bool active) {
    // Minimizing may also lose the focus: the second event finds `active_` false already and
    // delivers nothing.
    if (active == active_) return;
    if (active) {
        active_ = true;
        deliver_(DeviceEvent::activated);
    } else {
        deactivate();
    }
}

}  // namespace sevenlock
