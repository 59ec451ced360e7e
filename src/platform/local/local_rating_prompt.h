#pragma once

#include "platform/ad_services.h"
#include "platform/clip.h"
#include "platform/services.h"

namespace sevenlock {

/// The rating prompt without a store. It keeps the launch count and the player's answer in a slot of its own.
class LocalRatingPrompt final : public RatingPrompt {
public:
    LocalRatingPrompt(Stage& stage, const Services& services, std::string storePage, bool supported)
        : stage_(stage), services_(services), storePage_(std::move(storePage)), supported_(supported) {}

    bool supported() const override { return supported_; }
    void create(Config config, Listener listener) override;
    void countLaunch() override;
    void openStorePage() override { services_.browser.open(storePage_); }

private:
    bool due() const;
    void show();
    void offer(std::string_view button, const std::string& label, Notice answer);
    void save();

    Stage& stage_;
    Services services_;
    std::string storePage_;
    bool supported_;
    Config config_;
    Listener listener_;
    Handle<> dialog_;
    int launches_ = 0;
    std::string answer_;  ///< The name of the button pressed last.
};

}  // namespace sevenlock
