#include "platform/desktop/halved_cache.h"

#include <algorithm>

namespace sevenlock {
namespace {

/// Whether an image halves in a few hundredths of a millisecond, which a frame may spend. The cache's thread
/// makes only larger halves, which the allocator maps by themselves: small ones would build up a heap of that
/// thread's own beside the drawing thread's, a few megabytes that neither uses again.
bool halvesAtOnce(const Image& image) {
    return image.bytes() <= megabyte / 4;
}

}  // namespace

HalvedCache::HalvedCache(std::size_t budget)
    : halves_(budget), worker_([this](const std::stop_token& stop) { work(stop); }) {}

void HalvedCache::beginFrame() {
    const std::lock_guard lock(mutex_);
    halves_.beginRound();
}

SharedImage HalvedCache::get(const SharedImage& image, int times) {
    std::unique_lock lock(mutex_);
    SharedImage result = image;
    for (int i = 0; i < times; ++i) result = halfOf(result, lock);
    return result;
}

SharedImage HalvedCache::nearest(const SharedImage& image, int times) {
    std::unique_lock lock(mutex_);
    SharedImage result = image;
    for (int i = 0; i < times; ++i) {
        const SharedImage* half = halves_.find({result});
        if (half == nullptr && halvesAtOnce(*result)) {
            result = halfOf(result, lock);
            continue;
        }
        if (half == nullptr) {
            const bool asked = result == halving_ || std::ranges::any_of(queue_, [&](const Job& job) {
                                   return job.image == result;
                               });
            if (!asked) {
                queue_.push_back({result, times - i});
                changed_.notify_one();
            }
            break;
        }
        result = *half;
    }
    return result;
}

std::size_t HalvedCache::made() const {
    const std::lock_guard lock(mutex_);
    return made_;
}

std::size_t HalvedCache::bytes() const {
    const std::lock_guard lock(mutex_);
    return halves_.bytes();
}

SharedImage HalvedCache::halfOf(const SharedImage& image, std::unique_lock<std::mutex>& lock) {
    if (const SharedImage* half = halves_.find({image})) return *half;
    lock.unlock();
    auto half = std::make_shared<const Image>(image->halved());
    lock.lock();
    // The other thread may have made it meanwhile.
    if (const SharedImage* made = halves_.find({image})) return *made;
    const std::size_t bytes = half->bytes();
    return halves_.insert({image}, std::move(half), bytes);
}

void HalvedCache::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(queue_.front());
        queue_.pop_front();
        SharedImage image = job.image;
        for (int i = 0; i < job.times && !halvesAtOnce(*image) && !stop.stop_requested(); ++i) {
            halving_ = image;
            image = halfOf(image, lock);
        }
        halving_.reset();
        ++made_;
    }
}

}  // namespace sevenlock
