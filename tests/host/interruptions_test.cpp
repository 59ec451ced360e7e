/*
 * Checks what a lost network, the background and quitting do to the menu, to loading and to a
 * running level. The tests send these events through playtest commands or deliver them to the app
 * directly, then look at the pop-up, the overlays and the pace of the clocks. Waits are in
 * milliseconds, and many checks depend on the state left by the step before.
 */
#include "host/host_fixture.h"

namespace sevenlock {
namespace {

using Interruptions = HostTest;

TEST_F(Interruptions, LostNetworkShowsFromTheMenuOnAndItsButtonQuits) {
    // The pop-up is still hidden 9 ms after the menu is reached and blocks m2 at 10 ms.
    run("network off; settle; tap play_btn; settle; tap next_btns; wait 9");
    EXPECT_FALSE(shown("popUp"));
    run("wait 1");
    EXPECT_FALSE(canTap("m2"));
    run("network on");
    EXPECT_TRUE(canTap("m2"));

    // An outage of 9 ms ends before the pop-up is due, so nothing may appear later either.
    run("network off; wait 9; network on; settle");
    EXPECT_FALSE(shown("popUp"));

    run("network off; settle");
    EXPECT_FALSE(device().quitRequested);
    run("tap okBtn");
    EXPECT_TRUE(device().quitRequested);
}

TEST_F(Interruptions, AnyActiveInterfaceWillDoAndAnEmptyListChangesNothing) {
    openMenu();
    const auto offlineWith = [this](std::vector<NetworkInterface> interfaces) {
        device().listed = std::move(interfaces);
        player->app().deliver(DeviceEvent::networkChanged);
        run("settle");
        return shown("popUp");
    };
    // The order matters: the empty list must keep the pop-up hidden here and keep it shown after
    // the inactive pair.
    EXPECT_FALSE(offlineWith({}));
    EXPECT_TRUE(offlineWith({{"cable", false}, {"radio", false}}));
    EXPECT_TRUE(offlineWith({}));
    EXPECT_FALSE(offlineWith({{"cable", false}, {"radio", true}, {"modem", false}}));
}

TEST_F(Interruptions, LevelLoadsUnderThePopUpWithoutAnInterstitial) {
    openMenu();
    run("tap m2; network off; settle; expect label playpage");
    EXPECT_EQ(overlay("interstitial"), nullptr);
    EXPECT_FALSE(canTap("play_btn"));
    run("network on; tap play_btn");
}

TEST_F(Interruptions, LoadingWaitsInTheBackground) {
    openMenu();
    run("tap m2; background; wait 60000");
    EXPECT_EQ(host().runningLevel(), nullptr);
    EXPECT_EQ(overlay("interstitial"), nullptr);
    run("foreground; settle; expect label playpage");
    EXPECT_NE(overlay("interstitial"), nullptr);
}

TEST_F(Interruptions, NetworkLostAtTheMenuCostsTheNextGameOneResume) {
    openMenu();
    // The outage at the menu uses up the first return to the foreground, so the clocks start only
    // at the second.
    run("network off; settle; network on; start 2; background; foreground");
    EXPECT_EQ(pace(), stopped);
    run("background; foreground");
    EXPECT_EQ(pace(), running);
}

TEST_F(Interruptions, OtherArchitecturesNeitherPauseNorSave) {
    // The processor belongs to the device made at launch, so the app has to be launched again.
    options.device.processor = "x86";
    launch();
    run("start 2; key back; background");
    EXPECT_EQ(pace(), running);
    EXPECT_EQ(device().music, "bgSound");
    run("kill");
    EXPECT_FALSE(continueIsOffered());
}

TEST_F(Interruptions, QuittingSavesOnEveryArchitecture) {
    for (const char* processor : {"ARM", "x86"}) {
        SCOPED_TRACE(processor);
        options.device.processor = processor;
        launch();
        run("start 2; tap Right_btn; settle");
        player->app().deliver(DeviceEvent::quitting);
        run("kill; continue 2; expect label f1");
    }
}

}  // namespace
}  // namespace sevenlock
