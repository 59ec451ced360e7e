// The host with the game's own ad and rating services.

#include "host/host_fixture.h"
#include "platform/local/local_video_ads.h"

namespace sevenlock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LocalServices = HostTest;

TEST_F(LocalServices, OneVideoBuysTheWalkthroughForALevelVisit) {
    // The video is still up after 4.9 seconds and has opened the walkthrough by 5.1.
    run("start 2; tap walk_btn; tap vid_Btn; wait 4900");
    EXPECT_NE(overlay("video"), nullptr);
    EXPECT_THAT(device().opened, IsEmpty());
    run("wait 200");
    EXPECT_THAT(device().opened, ElementsAre("walk2"));
    // Opening the page stops the clocks; they go on once the app returns to the foreground.
    EXPECT_EQ(pace(), stopped);
    run("background; foreground");
    EXPECT_EQ(pace(), running);

    // The same visit needs no second video, so the page opens at once.
    run("tap walk_btn; tap vid_Btn");
    EXPECT_THAT(device().opened, ElementsAre("walk2", "walk2"));

    // Going home ends the visit, and slot 6 asks for a video of its own. Closing that one after a
    // second still opens walk6.
    run("tap hm_btn; tap hmeyes_Btn; start 6; tap walk_btn; tap vid_Btn; wait 1000; tap close; wait 10");
    EXPECT_EQ(overlay("video"), nullptr);
    EXPECT_THAT(device().opened, ElementsAre("walk2", "walk2", "walk6"));
    EXPECT_FALSE(shown("watch_vid"));
}

TEST_F(LocalServices, EveryLoadHasAnInterstitialThatOneTapCloses) {
    openMenu();
    // The second visit shows that the interstitial is not limited to the first load.
    for (int visit = 0; visit < 2; ++visit) {
        run("tap m2; settle");
        EXPECT_FALSE(canTap("play_btn"));
        // The tap closes it, yet play_btn stays blocked for at least another 250 ms.
        run("tap 400 240; wait 250");
        EXPECT_FALSE(canTap("play_btn")) << "a double tap would erase the saved game";
        run("settle; tap hm_btn; tap hmeyes_Btn");
    }
}

TEST_F(LocalServices, BannerTakesNoTapAndLetsTheStageRest) {
    openMenu();
    run("settle");
    ASSERT_NE(overlay("banner"), nullptr);
    EXPECT_EQ(stage().hitAt({360, 464}), nullptr);
    EXPECT_FALSE(stage().animating());
    // With nothing due at all the value becomes Time::max(), which passes as well; a banner that
    // kept waking the stage would fail.
    EXPECT_GT(stage().nextDue().value_or(Time::max()), stage().now() + 10s);
}

TEST_F(LocalServices, GameIsWholeWithoutThemWhetherUnsupportedOrUnfilled) {
    // The first round has no ad support; the second has it, but with empty unit names that nothing
    // can fill.
    for (const bool supported : {false, true}) {
        SCOPED_TRACE(supported);
        settings.adsSupported = supported;
        if (supported)
            settings.host.bannerUnit = settings.host.interstitialUnit = settings.host.videoZone = "";
        launch();
        openMenu();
        run("tap m2; settle; tap play_btn; tap next_btns; settle; tap walk_btn; tap vid_Btn");
        EXPECT_EQ(overlay("banner"), nullptr);
        EXPECT_THAT(device().opened, ElementsAre("walk2"));
        run("tap mute_btn; settle; tap mute_bg.rateBtn");
        // Without support rateBtn opens nothing, so the last page is still the walkthrough.
        EXPECT_EQ(device().opened.back(), supported ? "rate" : "walk2");
    }
}

TEST_F(LocalServices, AnswerOutsideTheCallAndFailNoSoonerThanAfterASecond) {
    using enum VideoAds::Notice::Kind;
    LocalVideoAds ads(stage(), true);
    std::vector<VideoAds::Notice::Kind> heard;
    ads.configure({}, "", "", [&](const VideoAds::Notice& notice) { heard.push_back(notice.kind); });
    // The empty zone is asked for first but answered last: "zone" is filled within 999 ms, while
    // the refusal arrives only after that. Neither answer may come during the request itself.
    ads.request("");
    ads.request("zone");
    EXPECT_THAT(heard, IsEmpty());
    run("wait 999");
    EXPECT_THAT(heard, ElementsAre(filled));
    run("wait 5000");
    EXPECT_THAT(heard, ElementsAre(filled, notFilled));
}

TEST_F(LocalServices, RatingPromptAsksEveryThirdLaunchUntilItHasAnAnswer) {
    const struct {
        const char* button;
        bool supported;
        std::vector<int> asksAt;
        std::size_t pagesOpened;
    } cases[] = {
        {"later", true, {3, 6}, 0}, {"never", true, {3}, 0}, {"rate", true, {3}, 1}, {"", false, {}, 0}};
    // Each case launches on a new device, so the launch count starts over. Inside a case, kill
    // restarts the app on the same device and the count goes on.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        settings.adsSupported = each.supported;
        launch();
        std::vector<int> askedAt;
        for (int launches = 1; launches <= 7; ++launches) {
            run("settle");
            if (overlay("rating") != nullptr) {
                askedAt.push_back(launches);
                EXPECT_FALSE(canTap("play_btn"));
                run(std::string("tap ") + each.button);
            }
            run("tap play_btn; kill");
        }
        // "later" asks again at the sixth launch, while "never" and "rate" end the asking at the
        // third. Without support the prompt never shows, so the empty button name is not used.
        EXPECT_EQ(askedAt, each.asksAt);
        EXPECT_EQ(device().opened.size(), each.pagesOpened);
    }
}

}  // namespace
}  // namespace sevenlock
