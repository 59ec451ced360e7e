/*
 * Runs the main loop in a window on SDL's dummy driver and checks which device events the app gets
 * on each way out. A run ends by a quit event, by an error from the chores or by one from a timer
 * on the stage; only the last leaves out deactivated and quitting.
 */
#include "platform/desktop/main_loop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/stage_fixture.h"
#include "platform/picture_pack.h"

namespace sevenlock {
namespace {

using testing::ElementsAre;

struct MainLoopTest : StageFixture {
    SDL_bool withoutDisplay = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Window window{"Test"};
    ScratchFolder assets;
    std::vector<DeviceEvent> delivered;

    MainLoopTest() {
        // The renderer reads from this folder, so it is given an empty pack and a link to the
        // fonts.
        assets.write(picturePackFile, encodePicturePack({}));
        std::filesystem::create_directory_symlink(FONT_FOLDER, assets / "fonts");
    }

    /// Until the window is closed or something throws.
    void run(Callback chores = [] {}) {
        // Each run is judged by its own events; the list is a member, so it outlives a run that
        // throws.
        delivered.clear();
        Renderer renderer(window.canvas(), assets.path());
        MainLoop(
            window, renderer, stage, [this](DeviceEvent event) { delivered.push_back(event); },
            std::move(chores))
            .run();
    }
};

TEST_F(MainLoopTest, EveryWayOutLetsTheAppSaveUnlessAHandlerStoppedHalfWay) {
    SDL_Event close{.type = SDL_QUIT};
    // Queued before the loop starts, or run() would not return.
    SDL_PushEvent(&close);
    run();
    EXPECT_THAT(delivered,
                ElementsAre(DeviceEvent::invoked, DeviceEvent::deactivated, DeviceEvent::quitting));

    // As a damaged sound is found, between two events.
    EXPECT_THROW(run([] { throw std::runtime_error("damaged"); }), std::runtime_error);
    EXPECT_THAT(delivered,
                ElementsAre(DeviceEvent::invoked, DeviceEvent::deactivated, DeviceEvent::quitting));

    stage.root().add("dial").after(0ms, [] { throw std::out_of_range("no such dial"); });
    EXPECT_THROW(run(), std::out_of_range);
    EXPECT_THAT(delivered, ElementsAre(DeviceEvent::invoked));
}

}  // namespace
}  // namespace sevenlock
