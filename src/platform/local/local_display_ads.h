#pragma once

#include "platform/ad_services.h"
#include "platform/clip.h"

namespace sevenlock {

/// Cards about the game's own levels, in place of an ad network's. An empty unit id gets no ad.
class LocalDisplayAds final : public DisplayAds {
public:
    LocalDisplayAds(Stage& stage, bool supported) : stage_(stage), supported_(supported) {}

    bool supported() const override { return supported_; }
    void initialise(std::string_view bannerUnit, Listener listener) override;
    void showBanner() override;
    void removeBanner() override;
    void loadInterstitial(std::string_view unit) override;
    bool interstitialReady() const override { return interstitialReady_; }
    void showInterstitial() override;

private:
    void dismiss(Clip& card);
    void announce(Notice::Kind kind, Format format);
    void fail(Format format);

    Stage& stage_;
    bool supported_;
    std::string bannerUnit_;
    Listener listener_;
    Handle<> banner_;
    bool interstitialReady_ = false;
    int interstitialsShown_ = 0;
};

}  // namespace sevenlock
