#include "platform/desktop/picture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/desktop/sdl_support.h"

namespace sevenlock {

PictureCache::Job::Job(const Picture& picture)
    : id(picture.id), file(picture.file), width(picture.pixelWidth), height(picture.pixelHeight) {}

std::size_t PictureCache::bytesOf(const Picture& picture) {
    return sizeof(Pixel) * picture.pixelWidth * picture.pixelHeight;
}

std::size_t PictureCache::Job::bytes() const {
    return sizeof(Pixel) * width * height;
}

void giveBackDroppedPictures() {
#ifdef __GLIBC__
    // Small pictures too, down to a caption's: in the decoders' heaps, those dropped left holes that the
    // process kept, and that grew over a level.
    // Other threads run by now, but the allocator itself moves this threshold on any of them as it frees a
    // large block, and reads it without a lock.
    // NOLINTNEXTLINE(concurrency-mt-unsafe)
    mallopt(M_MMAP_THRESHOLD, megabyte / 16);
#endif
}

PictureCache::PictureCache(ReadPicture read, std::size_t budget, std::size_t smallBudget)
    : read_(std::move(read)), budget_(budget), smallBudget_(smallBudget), images_(budget + smallBudget) {
    for (int i = 0; i < decoders; ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

bool PictureCache::need(const std::vector<const Picture*>& pictures) {
    const std::lock_guard lock(mutex_);
    needed_ = pictures;
    images_.beginRound();
    std::size_t missingBytes = 0;
    std::vector<const Picture*> missing;
    for (const Picture* picture : pictures) {
        if (images_.find(picture->id) != nullptr || damaged(picture->id)) continue;
        missing.push_back(picture);
        missingBytes += PictureCache::bytesOf(*picture);
    }
    const bool inTime = missingBytes <= decodedInAMillisecond;
    // Why, only for those who ask: as things stood before this frame asked for them.
    late_.clear();
    if (!inTime) {
        for (const Picture* picture : missing) late_.push_back(lateness(*picture));
    }
    // The threads start from the top of the drawing and meet the caller, who starts from the bottom.
    for (const Picture* picture : missing) queue_.emplace_front(*picture);
    if (!missing.empty()) changed_.notify_all();
    return inTime;
}

std::vector<LatePicture> PictureCache::late() const {
    return late_;
}

const PictureCache::Clock::time_point* PictureCache::decodingSince(int id) const {
    const auto found = std::ranges::find(decoding_, id, &std::pair<int, Clock::time_point>::first);
    return found == decoding_.end() ? nullptr : &found->second;
}

LatePicture PictureCache::lateness(const Picture& picture) const {
    using Cause = LatePicture::Cause;
    const auto now = Clock::now();
    LatePicture late{&picture, Cause::unexpected, -1, {}, {}};
    const auto sameFile = [&](const Picture* other) { return other->id == picture.id; };
    const auto listed =
        std::ranges::find_if(expectedList_, [&](const Likely& entry) { return sameFile(entry.picture); });
    if (listed != expectedList_.end()) {
        late.rank = static_cast<int>(listed - expectedList_.begin());
        late.expected = now - expected_[picture.id].since;
        late.cause = std::ranges::any_of(chosen_, sameFile) ? Cause::dropped : Cause::overBudget;
    }
    if (const auto* since = decodingSince(picture.id)) {
        late.cause = Cause::decoding;
        late.decoding = now - *since;
    } else if (std::ranges::any_of(queue_, [&](const Job& job) { return job.id == picture.id; })) {
        late.cause = Cause::queued;
    }
    return late;
}

std::vector<const Picture*> withinBudgets(const std::vector<Likely>& likely, std::size_t budget,
                                          std::size_t smallBudget) {
    std::vector<const Picture*> chosen;
    int largestId = 0;
    for (const Likely& entry : likely) largestId = std::max(largestId, entry.picture->id);
    std::vector<bool> files(static_cast<std::size_t>(largestId) + 1);
    std::size_t bytes = 0;
    std::size_t smallBytes = 0;
    const auto take = [&](const Picture& picture, std::size_t& spent, std::size_t limit) {
        const std::size_t size = PictureCache::bytesOf(picture);
        if (spent + size > limit) return false;
        spent += size;
        chosen.push_back(&picture);
        return true;
    };
    // The pictures of one step that found no room in their own budget, which borrow from the other's rest.
    std::vector<const Picture*> overflow;
    const auto lend = [&] {
        for (const Picture* picture : overflow) {
            if (isSmall(*picture)) {
                take(*picture, bytes, budget);
            }
        }
        overflow.clear();
    };
    for (std::size_t i = 0; i < likely.size(); ++i) {
        const Picture& picture = *likely[i].picture;
        // Equal pictures share a file, which is decoded once.
        if (files[picture.id]) continue;
        files[picture.id] = true;
        if (isSmall(picture) ? !take(picture, smallBytes, smallBudget) : !take(picture, bytes, budget))
            overflow.push_back(&picture);
        if (i + 1 == likely.size() || likely[i + 1].steps != likely[i].steps) lend();
    }
    return chosen;
}

void PictureCache::expect(const std::vector<Likely>& pictures) {
    const auto now = Clock::now();
    expectedList_.clear();
    expectedList_.reserve(needed_.size() + pictures.size());
    for (const Picture* picture : needed_) expectedList_.push_back({picture, 0});
    expectedList_.insert(expectedList_.end(), pictures.begin(), pictures.end());
    chosen_ = withinBudgets(expectedList_, budget_, smallBudget_);
    ++lists_;
    for (const Likely& entry : expectedList_) {
        const auto id = static_cast<std::size_t>(entry.picture->id);
        if (id >= expected_.size()) expected_.resize(id + 1);
        Expected& expected = expected_[id];
        if (expected.list == 0 || expected.list + 1 < lists_) expected.since = now;
        expected.list = lists_;
    }

    const std::lock_guard lock(mutex_);
    queue_.clear();
    // Backwards, so that the likeliest count as the most recently used.
    std::for_each(chosen_.rbegin(), chosen_.rend(), [this](const Picture* picture) {
        if (images_.find(picture->id) == nullptr) queue_.emplace_front(*picture);
    });
    if (!queue_.empty()) changed_.notify_all();
}

SharedImage PictureCache::get(const Picture& picture) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return decodingSince(picture.id) == nullptr; });
    if (const SharedImage* image = images_.find(picture.id)) return *image;
    return decode(Job(picture), lock);
}

/// Lets go of the lock while it works.
SharedImage PictureCache::decode(const Job& job, std::unique_lock<std::mutex>& lock) {
    SharedImage image;
    std::exception_ptr failure;
    decoding_.emplace_back(job.id, Clock::now());
    // What a decoder holds counts as soon as it starts, or the threads together would overrun the budget.
    images_.reserve(job.bytes());
    lock.unlock();
    try {
        image = std::make_shared<const Image>(decodeImage(read_(job.file), job.file));
    } catch (const std::exception&) {
        failure = std::current_exception();
    } catch (...) {
        // Whatever a library below throws, the picture is failed and named like any damaged one.
        failure = std::make_exception_ptr(std::runtime_error("cannot read the picture " + job.file));
    }
    lock.lock();
    std::erase_if(decoding_, [&](const auto& entry) { return entry.first == job.id; });
    images_.release(job.bytes());
    changed_.notify_all();

    if (failure) std::rethrow_exception(failure);
    if (image->width() != job.width || image->height() != job.height) {
        throw std::runtime_error("the picture " + job.file + " has the wrong size");
    }
    return images_.insert(job.id, image, image->bytes());
}

void PictureCache::work(const std::stop_token& stop) {
    const ForeignThread thread;
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(queue_.front());
        queue_.pop_front();
        // A job left over from an earlier frame is no use of its picture, or the picture outlasts the budget.
        if (decodingSince(job.id) != nullptr || images_.contains(job.id)) continue;
        try {
            decode(job, lock);
        } catch (...) {
            // `get` meets the same failure, and reports it, if the picture is ever drawn.
            if (static_cast<std::size_t>(job.id) >= damaged_.size()) damaged_.resize(job.id + 1);
            damaged_[job.id] = true;
        }
    }
}

}  // namespace sevenlock
