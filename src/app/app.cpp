/*
 * Builds one run of the game and passes device events into it. The constructor fills each ad or
 * rating service that was left empty with a local one, which needs stage_ to exist already. It
 * then makes the keyboard and last the Shell, which is given those services and moved into the
 * stage's root.
 */
#include "app/app.h"

#include "platform/local/local_display_ads.h"
#include "platform/local/local_rating_prompt.h"
#include "platform/local/local_video_ads.h"

namespace sevenlock {

App::App(const Services& services, Art& art, const Settings& settings, std::uint32_t seed,
         const Substitutes& substitutes)
    : levels_(substitutes.levels ? substitutes.levels(services.storage, settings)
                                 : levelTable(services.storage, settings)),
      displayAds_(substitutes.displayAds),
      videoAds_(substitutes.videoAds),
      ratingPrompt_(substitutes.ratingPrompt),
      stage_(art, services.log, seed) {
    const bool supported = settings.adsSupported;
    if (!displayAds_) displayAds_ = std::make_shared<LocalDisplayAds>(stage_, supported);
    if (!videoAds_) videoAds_ = std::make_shared<LocalVideoAds>(stage_, supported);
    if (!ratingPrompt_) {
        ratingPrompt_ = std::make_shared<LocalRatingPrompt>(stage_, services, settings.ratingPage, supported);
    }

    // Its keys sound as a level's own do, through the level's switch of the effects.
    keyboard_ = std::make_unique<ScreenKeyboard>(stage_, [this] {
        // host_ is read at each key, not when this lambda is made, so a key without a Shell or a
        // running level is silent.
        if (Level* level = host_ ? host_->runningLevel() : nullptr) level->playSound("numtext");
    });

    auto host = std::make_unique<Shell>(services, AdServices{*displayAds_, *videoAds_, *ratingPrompt_},
                                        settings.host, levels_);
    // Taken while `host` still owns the Shell: the next line moves that ownership away.
    host_ = *host;
    stage_.handle([&] { stage_.root().add(Shell::symbolName, std::move(host)); });
}

void App::deliver(DeviceEvent event) {
    stage_.handle([&] { host_->deliver(event); });
}

}  // namespace sevenlock
