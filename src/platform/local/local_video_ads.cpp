/*
 * Answers requests without a network: a named zone is filled, an empty one is not, and show plays
 * a Film on the root. Notices go out through delayed answers, so the listener does not run inside
 * request or show. Both do nothing until configure has set it.
 */
#include "platform/local/local_video_ads.h"

#include "platform/local/answers.h"

namespace sevenlock {
namespace {

/// Plays once, and goes at its end or when the player closes it.
class Film final : public Clip {
public:
    explicit Film(Callback closed) : closed_(std::move(closed)) {}

private:
    void onFrame(int frame) override {
        if (frame == 1) {
            onClick(child("close"), [this] { close(); });
            play();
        }
        if (frame == totalFrames()) close();
    }

    void close() {
        remove();
        closed_();
    }

    Callback closed_;
};

}  // namespace

void LocalVideoAds::configure(const Options& /*options*/, std::string_view /*appId*/,
                              std::string_view /*zone*/, Listener listener) {
    listener_ = std::move(listener);
}

void LocalVideoAds::request(std::string_view zone) {
    if (!listener_) return;
    if (zone.empty()) {
        reportFailure(stage_, [this] { listener_({Notice::Kind::notFilled}); });
    } else {
        announce(Notice::Kind::filled, Ad{std::string(zone)});
    }
}

void LocalVideoAds::show(const Ad& ad) {
    if (!listener_ || film_) return;
    // Queued before the film exists, so that the film's closed notice cannot be queued ahead of
    // it.
    announce(Notice::Kind::opened, ad);
    film_ = stage_.root().add("ads/video",
                              std::make_unique<Film>([this, ad] { announce(Notice::Kind::closed, ad); }));
}

void LocalVideoAds::announce(Notice::Kind kind, const Ad& ad) {
    // The ad is captured by copy, as request passes a temporary that is gone before the answer.
    answerSoon(stage_, [this, kind, ad] { listener_({kind, ad, ad.zone}); });
}

}  // namespace sevenlock
