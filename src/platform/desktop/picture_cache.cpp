#include "platform/desktop/picture_cache.h"

#include <malloc.h>

#include <algorithm>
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

std::size_t PictureCache::Job::bytes(const Picture& picture) {
    return sizeof(Pixel) * picture.pixelWidth * picture.pixelHeight;
}

std::size_t PictureCache::Job::bytes() const {
    return sizeof(Pixel) * width * height;
}

void giveBackDroppedPictures() {
#ifdef __GLIBC__
    // NOLINTNEXTLINE(concurrency-mt-unsafe): main calls it before any thread starts.
    mallopt(M_MMAP_THRESHOLD, megabyte / 4);
#endif
}

PictureCache::PictureCache(ReadPicture read, std::size_t budget, std::size_t smallBudget)
    : read_(std::move(read)), budget_(budget), smallBudget_(smallBudget), images_(budget + smallBudget) {
    for (int i = 0; i < workerCount; ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

bool PictureCache::need(const std::vector<const Picture*>& pictures) {
    const std::lock_guard lock(mutex_);
    needed_ = pictures;
    images_.beginRound();
    std::size_t missingBytes = 0;
    std::vector<LatePicture> late;
    for (const Picture* picture : pictures) {
        if (images_.find(picture->file) != nullptr || damaged_.contains(picture->file)) continue;
        late.push_back(lateness(*picture));
        // The threads start from the top of the drawing and meet the caller, who starts from the bottom.
        missingBytes += queue_.emplace_front(*picture).bytes();
        changed_.notify_all();
    }
    const bool inTime = missingBytes <= decodedInAMoment;
    late_ = inTime ? std::vector<LatePicture>{} : std::move(late);
    return inTime;
}

std::vector<LatePicture> PictureCache::late() const {
    return late_;
}

LatePicture PictureCache::lateness(const Picture& picture) const {
    using Cause = LatePicture::Cause;
    const auto now = Clock::now();
    LatePicture late{&picture, Cause::unexpected, -1, {}, {}};
    if (const auto found = expected_.find(&picture); found != expected_.end()) {
        late.rank = found->second.rank;
        late.expected = now - found->second.since;
        late.cause = found->second.fits ? Cause::dropped : Cause::overBudget;
    }
    if (const auto found = decoding_.find(picture.file); found != decoding_.end()) {
        late.cause = Cause::decoding;
        late.decoding = now - found->second;
    } else if (std::ranges::any_of(queue_, [&](const Job& job) { return job.file == picture.file; })) {
        late.cause = Cause::queued;
    }
    return late;
}

void PictureCache::expect(const std::vector<const Picture*>& pictures) {
    const auto now = Clock::now();
    std::vector<Job> wanted;
    std::unordered_map<const Picture*, Expected> expected;
    expected.reserve(needed_.size() + pictures.size());
    std::unordered_map<std::string_view, bool> files;
    std::size_t bytes = 0;
    std::size_t smallBytes = 0;
    const auto fit = [&](const Picture& picture) {
        const std::size_t size = Job::bytes(picture);
        if (isSmall(picture) && smallBytes + size <= smallBudget_) return smallBytes += size, true;
        if (bytes + size <= budget_) return bytes += size, true;
        return false;
    };
    for (const auto* list : {&std::as_const(needed_), &pictures}) {
        for (const Picture* picture : *list) {
            if (expected.contains(picture)) continue;
            // Equal pictures share a file, which is decoded once.
            auto [file, added] = files.emplace(picture->file, false);
            if (added && (file->second = fit(*picture))) wanted.emplace_back(*picture);
            const auto before = expected_.find(picture);
            expected.emplace(picture, Expected{before == expected_.end() ? now : before->second.since,
                                               static_cast<int>(expected.size()), file->second});
        }
    }

    const std::lock_guard lock(mutex_);
    expected_ = std::move(expected);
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
    decoding_.emplace(job.file, Clock::now());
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
