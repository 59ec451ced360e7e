#include "platform/local/local_display_ads.h"

#include <utility>

#include "platform/local/answers.h"

namespace sevenlock {
namespace {

/// Long enough not to catch the eye of someone who is thinking.
constexpr Time bannerCardTime = 60s;

}  // namespace

void LocalDisplayAds::initialise(std::string_view bannerUnit, Listener listener) {
    bannerUnit_ = bannerUnit;
    listener_ = std::move(listener);
}

void LocalDisplayAds::showBanner() {
    if (!listener_ || banner_) return;
    if (bannerUnit_.empty()) return fail(Format::banner);
    Clip& banner = stage_.root().add("ads/banner");
    banner.every(bannerCardTime,
                 [&banner] { banner.gotoAndStop(banner.currentFrame() % banner.totalFrames() + 1); });
    banner_ = banner;
    announce(Notice::Kind::received, Format::banner);
}

void LocalDisplayAds::removeBanner() {
    if (banner_) banner_->remove();
}

void LocalDisplayAds::loadInterstitial(std::string_view unit) {
    if (!listener_) throw Refusal("the service is not initialised");
    if (unit.empty()) return fail(Format::interstitial);
    answerSoon(stage_, [this] {
        interstitialReady_ = true;
        listener_({Notice::Kind::received, Format::interstitial});
    });
}

void LocalDisplayAds::showInterstitial() {
    if (!std::exchange(interstitialReady_, false)) return;
    Clip& card = stage_.root().add("ads/interstitial");
    // From the last level down, since players start at the first and should hear of another.
    card.gotoAndStop(card.totalFrames() - interstitialsShown_++ % card.totalFrames());
    card.onClick(card, [this, &card] { dismiss(card); });
    announce(Notice::Kind::presented, Format::interstitial);
}

/// It blocks while it fades, so that the second half of a double tap does not press what lies beneath.
void LocalDisplayAds::dismiss(Clip& card) {
    card.unhook(card);
    card.tween(card, 350ms, {.alpha = 0}, [this, &card] {
        card.remove();
        listener_({Notice::Kind::dismissed, Format::interstitial});
    });
}

void LocalDisplayAds::announce(Notice::Kind kind, Format format) {
    answerSoon(stage_, [this, kind, format] { listener_({kind, format}); });
}

void LocalDisplayAds::fail(Format format) {
    reportFailure(stage_, [this, format] { listener_({Notice::Kind::failed, format, "no ad unit id"}); });
}

}  // namespace sevenlock
