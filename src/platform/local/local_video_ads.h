#pragma once

#include "platform/ad_services.h"
#include "platform/clip.h"

namespace sevenlock {

/// A short film about the game's own levels, in place of an ad network's. An empty zone id gets no ad.
class LocalVideoAds final : public VideoAds {
public:
    LocalVideoAds(Stage& stage, bool supported) : stage_(stage), supported_(supported) {}

    bool supported() const override { return supported_; }
    void configure(const Options& options, std::string_view appId, std::string_view zone,
                   Listener listener) override;
    void request(std::string_view zone) override;
    void show(const Ad& ad) override;

private:
    void announce(Notice::Kind kind, const Ad& ad);

    Stage& stage_;
    bool supported_;
    Listener listener_;
    Handle<> film_;
};

}  // namespace sevenlock
