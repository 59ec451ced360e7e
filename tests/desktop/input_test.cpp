/*
 * Feeds hand-made SDL events to Input and checks what the stage hears and which device events the
 * app gets. A clip that covers the stage notes presses, moves and clicks with the pointer's place,
 * so a test compares one ordered list; device events are gathered in a second one.
 */
#include "platform/desktop/input.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/stage_fixture.h"
#include "platform/desktop/window.h"

namespace sevenlock {
namespace {

using testing::ElementsAre;

struct InputTest : StageFixture {
    // Members are initialised in the order they stand: the driver hint must come before the
    // window, and Input after the window and the list that its callback fills.
    SDL_bool withoutDisplay = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Window window{"Test"};
    std::vector<DeviceEvent> delivered;
    std::vector<std::string> heard;
    Input input{window, stage, [this](DeviceEvent event) { delivered.push_back(event); }};

    InputTest() {
        symbol.hitArea = stageArea;
        Clip& clip = stage.root().add("kit/button");
        clip.onPress(clip, [this] { note("press"); });
        clip.onStage(Event::move, [this] { note("move"); });
        clip.onClick(clip, [this] { note("click"); });
    }

    void note(const std::string& what) {
        heard.push_back(what + " " + std::to_string(std::lround(stage.pointer().x)));
    }
    void finger(Uint32 type, SDL_FingerID id, float x) {
        // Places are fractions of the window: x = 0.25 is heard as 200 on the stage, 0.5 as 400.
        input.handle({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5}});
    }
    void windowEvent(Uint8 event) { input.handle({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }
};

TEST_F(InputTest, TheFirstFingerHasThePointerUntilItLifts) {
    finger(SDL_FINGERDOWN, 1, 0.25);
    finger(SDL_FINGERDOWN, 2, 0.75);
    finger(SDL_FINGERMOTION, 2, 0.8);
    // A mouse release does not end the press that the finger holds.
    input.handle({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
    finger(SDL_FINGERMOTION, 1, 0.5);
    finger(SDL_FINGERUP, 1, 0.5);
    // The second finger was down before the first lifted, and it does not inherit the pointer.
    finger(SDL_FINGERMOTION, 2, 0.9);
    finger(SDL_FINGERUP, 2, 0.9);
    EXPECT_THAT(heard, ElementsAre("press 200", "move 400", "click 400"));
}

/// The press is let go on the stage when the focus goes, so that a drag ends there and not at the next hover.
TEST_F(InputTest, LeavingDeactivatesOnceAndEndsThePress) {
    stage.root().onStage(Event::release, [this] { note("release"); });
    // Gaining focus while already active delivers nothing, so the list below starts with
    // deactivated.
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    finger(SDL_FINGERDOWN, 1, 0.25);
    for (const Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                              SDL_WINDOWEVENT_FOCUS_GAINED}) {
        windowEvent(event);
    }
    // The press has already ended, so this lift makes no click, and the next finger can press.
    finger(SDL_FINGERUP, 1, 0.25);
    finger(SDL_FINGERDOWN, 2, 0.5);
    EXPECT_THAT(delivered, ElementsAre(DeviceEvent::deactivated, DeviceEvent::activated));
    EXPECT_THAT(heard, ElementsAre("press 200", "release 200", "press 400"));
}

}  // namespace
}  // namespace sevenlock
