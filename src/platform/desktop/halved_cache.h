#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/desktop/image.h"
#include "platform/desktop/lru_cache.h"

namespace sevenlock {

/// Images at half their size and less, for what is drawn small, kept within a budget of their own: a close-up
/// that grows in from afar leaves a few megabytes of them behind. Halving a full screen takes a millisecond
/// or two, so a frame that may not wait has the large ones made on a thread of the cache's own and draws from
/// the nearest copy that it has meanwhile.
///
/// Its members are called from the drawing thread only. Its own thread shares nothing with it but what the
/// lock guards.
class HalvedCache {
public:
    explicit HalvedCache(std::size_t budget);

    void beginFrame();
    /// The image halved `times` times, made at once where need be.
    SharedImage get(const SharedImage& image, int times);
    /// As near to that as has been made, without waiting for a large image: its halves are made beside the
    /// caller, and only those of small ones at once.
    SharedImage nearest(const SharedImage& image, int times);
    /// How many copies have been made beside the caller so far. A frame drawn from a nearer copy is worth
    /// drawing again once this has moved.
    std::size_t made() const;
    std::size_t bytes() const;

private:
    /// A weak pointer neither keeps the image nor can be mistaken for a later one at the same address.
    struct Key {
        std::weak_ptr<const Image> image;

        bool operator<(const Key& other) const { return image.owner_before(other.image); }
    };
    /// An image that is to be halved so many times. It is kept until then.
    struct Job {
        SharedImage image;
        int times;
    };

    /// The image's half, made now if need be.
    SharedImage halfOf(const SharedImage& image, std::unique_lock<std::mutex>& lock);
    void work(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    LruCache<Key, SharedImage> halves_;
    std::deque<Job> queue_;
    SharedImage halving_;  ///< What its thread halves now.
    std::size_t made_ = 0;
    std::jthread worker_;  ///< Last, so that it ends before what it uses.
};

}  // namespace sevenlock
