// The host against services that the test speaks for.

#include "host/host_fixture.h"

namespace sevenlock {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Return;
using testing::SaveArg;

struct MockDisplayAds : DisplayAds {
    MOCK_METHOD(bool, supported, (), (const, override));
    MOCK_METHOD(void, initialise, (std::string_view, Listener), (override));
    MOCK_METHOD(void, showBanner, (), (override));
    MOCK_METHOD(void, removeBanner, (), (override));
    MOCK_METHOD(void, loadInterstitial, (std::string_view), (override));
    MOCK_METHOD(bool, interstitialReady, (), (const, override));
    MOCK_METHOD(void, showInterstitial, (), (override));
};

struct MockVideoAds : VideoAds {
    MOCK_METHOD(bool, supported, (), (const, override));
    MOCK_METHOD(void, configure, (const Options&, std::string_view, std::string_view, Listener), (override));
    MOCK_METHOD(void, request, (std::string_view), (override));
    MOCK_METHOD(void, show, (const Ad&), (override));
};

// Stands in for both ad services. The mocks save the listeners that the host hands over, and
// fail() and tell() call them, so a test decides when a service reports and what. The mocks are
// nice ones: calls that a test sets no expectation for pass quietly.
class Advertising : public HostTest {
protected:
    void SetUp() override {
        ON_CALL(*display, supported).WillByDefault(Return(true));
        // The listener is saved only if the host passes the banner unit from its settings.
        ON_CALL(*display, initialise(settings.host.bannerUnit, _))
            .WillByDefault(SaveArg<1>(&displayListener));
        ON_CALL(*video, supported).WillByDefault(Return(true));
        ON_CALL(*video, configure).WillByDefault(SaveArg<3>(&videoListener));
        options.substitutes.displayAds = display;
        options.substitutes.videoAds = video;
        // Must come last: the host has to find the substitutes and their default answers in place
        // when it starts.
        launch();
    }

    void fail(DisplayAds::Format format) { displayListener({DisplayAds::Notice::Kind::failed, format}); }
    void tell(VideoAds::Notice::Kind kind, const std::string& zone = "zone") {
        videoListener({kind, VideoAds::Ad{zone}, zone});
    }

    std::shared_ptr<MockDisplayAds> display = std::make_shared<testing::NiceMock<MockDisplayAds>>();
    std::shared_ptr<MockVideoAds> video = std::make_shared<testing::NiceMock<MockVideoAds>>();
    DisplayAds::Listener displayListener;
    VideoAds::Listener videoListener;
};

// A newer expectation takes over from an older one on the same method. The first therefore allows
// one banner up to 49 ms after the failure in play; the later one counts two, one at 50 ms and one
// when the network returns. The failure before play removes nothing.
TEST_F(Advertising, BannerIsShownAgainAfterAFailureInPlayAndAfterAnOfflinePause) {
    EXPECT_CALL(*display, showBanner).Times(1);
    EXPECT_CALL(*display, removeBanner).Times(0);
    openLevel();
    fail(DisplayAds::Format::banner);
    run("wait 1000; tap play_btn; tap next_btns");

    EXPECT_CALL(*display, removeBanner).Times(1);
    fail(DisplayAds::Format::banner);
    run("wait 49");
    EXPECT_CALL(*display, showBanner).Times(2);
    run("wait 1; network off; settle; network on");
}

// The three loads are the one on opening the level, which is refused, and one for each of the two
// notices. A refusal must not stop later loads. The mock's interstitialReady() returns false by
// default, so nothing may be shown.
TEST_F(Advertising, InterstitialIsLoadedAgainAtOnceAndShownOnlyWhenReady) {
    EXPECT_CALL(*display, loadInterstitial(settings.host.interstitialUnit))
        .Times(3)
        .WillOnce(testing::Throw(DisplayAds::Refusal("not now")))
        .WillRepeatedly(Return());
    EXPECT_CALL(*display, showInterstitial).Times(0);
    openLevel();
    fail(DisplayAds::Format::interstitial);
    displayListener({DisplayAds::Notice::Kind::dismissed, DisplayAds::Format::interstitial});
}

// Without a usable ad, Yes opens the walkthrough page at once. That happens twice: first the
// filled ad belongs to another zone, then ours is withdrawn by notFilled.
TEST_F(Advertising, YesShowsOnlyAFilledAdOfOurZoneAndOnlyOnline) {
    using enum VideoAds::Notice::Kind;
    EXPECT_CALL(*video, show).Times(0);
    EXPECT_CALL(*video, request("zone")).Times(1);
    run("start 2");
    tell(filled, "another zone");
    run("tap walk_btn; tap vid_Btn");
    tell(filled);
    tell(notFilled);
    run("tap walk_btn; tap vid_Btn");
    EXPECT_THAT(device().opened, ElementsAre("walk2", "walk2"));

    tell(filled);
    // Offline, Yes neither shows the ad nor opens the page, and the offer stays up. Back online,
    // the same button shows the ad, and the count of opened pages remains 2.
    run("tap walk_btn; network off; tap vid_Btn; network on");
    EXPECT_CALL(*video, show).Times(1);
    run("tap vid_Btn");
    EXPECT_EQ(device().opened.size(), 2U);
}

// The video is started, but the player then declines and leaves for the menu. The notice that it
// closed comes only afterwards, and must not open the walkthrough page there.
TEST_F(Advertising, VideoThatClosesAfterTheOfferOpensNothing) {
    run("start 2");
    tell(VideoAds::Notice::Kind::filled);
    run("tap walk_btn; tap vid_Btn; tap vidNo_Btn; tap hm_btn; tap hmeyes_Btn");
    tell(VideoAds::Notice::Kind::closed);
    EXPECT_THAT(device().opened, IsEmpty());
}

}  // namespace
}  // namespace sevenlock
