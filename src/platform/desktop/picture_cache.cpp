#include "platform/desktop/picture_cache.h"

#include <malloc.h>

#include <stdexcept>
#include <utility>

#include "platform/desktop/sdl_support.h"

namespace sevenlock {
namespace {

constexpr int workerCount = 2;
/// About a millisecond's worth.
constexpr std::size_t decodedInAMoment = megabyte / 8;

}  // namespace

PictureCache::Job::Job(const Picture& picture)
    : file(picture.file), width(picture.pixelWidth), height(picture.pixelHeight) {}

std::size_t PictureCache::Job::bytes() const {
    return sizeof(Pixel) * width * height;
}

void giveBackDroppedPictures() {
#ifdef __GLIBC__
    // NOLINTNEXTLINE(concurrency-mt-unsafe): main calls it before any thread starts.
    mallopt(M_MMAP_THRESHOLD, megabyte / 4);
#endif
}

PictureCache::PictureCache(ReadPicture read, std::size_t budget) : read_(std::move(read)), images_(budget) {
    for (int i = 0; i < workerCount; ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

bool PictureCache::need(const std::vector<const Picture*>& pictures) {
    const std::lock_guard lock(mutex_);
    needed_ = pictures;
    images_.beginRound();
    std::size_t missingBytes = 0;
    for (const Picture* picture : pictures) {
        if (images_.find(picture->file) != nullptr || damaged_.contains(picture->file)) continue;
        // The threads start from the top of the drawing and meet the caller, who starts from the bottom.
        missingBytes += queue_.emplace_front(*picture).bytes();
        changed_.notify_all();
    }
    return missingBytes <= decodedInAMoment;
}

void PictureCache::expect(const std::vector<const Picture*>& pictures) {
    std::vector<Job> wanted;
    std::set<std::string_view> seen;
    std::size_t bytes = 0;
    for (const auto* list : {&std::as_const(needed_), &pictures}) {
        for (const Picture* picture : *list) {
            if (!seen.insert(picture->file).second) continue;
            Job job(*picture);
            if (bytes + job.bytes() > images_.budget()) continue;
            bytes += job.bytes();
            wanted.push_back(std::move(job));
        }
    }

    const std::lock_guard lock(mutex_);
    queue_.clear();
    // Backwards, so that the likeliest count as the most recently used.
    for (; !wanted.empty(); wanted.pop_back()) {
        Job& job = wanted.back();
        if (images_.find(job.file) == nullptr) queue_.push_front(std::move(job));
    }
    if (!queue_.empty()) changed_.notify_all();
}

SharedImage PictureCache::get(const Picture& picture) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !decoding_.contains(picture.file); });
    if (const SharedImage* image = images_.find(picture.file)) return *image;
    return decode(Job(picture), lock);
}

/// Lets go of the lock while it works.
SharedImage PictureCache::decode(const Job& job, std::unique_lock<std::mutex>& lock) {
    SharedImage image;
    std::exception_ptr failure;
    decoding_.insert(job.file);
    lock.unlock();
    try {
        image = std::make_shared<const Image>(decodeImage(read_(job.file), job.file));
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    lock.lock();
    decoding_.erase(job.file);
    changed_.notify_all();

    if (failure) std::rethrow_exception(failure);
    if (image->width() != job.width || image->height() != job.height) {
        throw std::runtime_error("the picture " + job.file + " has the wrong size");
    }
    return images_.insert(job.file, image, image->bytes());
}

void PictureCache::work(const std::stop_token& stop) {
    const ForeignThread thread;
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(queue_.front());
        queue_.pop_front();
        // A job left over from an earlier frame is no use of its picture, or the picture outlasts the budget.
        if (decoding_.contains(job.file) || images_.contains(job.file)) continue;
        try {
            decode(job, lock);
        } catch (const std::exception&) {
            // `get` meets the same failure, and reports it, if the picture is ever drawn.
            damaged_.insert(job.file);
        }
    }
}

}  // namespace sevenlock
