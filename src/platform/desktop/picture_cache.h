#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/art.h"
#include "platform/desktop/image.h"
#include "platform/desktop/lru_cache.h"

namespace sevenlock {

/// Has the allocator hand the memory of a dropped picture back to the system, where it would keep it in a
/// heap for each thread. It changes how every thread allocates, so it is called before any thread starts.
void giveBackDroppedPictures();

/// The bytes of a picture's file. It is called on any thread, and throws if there are none.
using ReadPicture = std::function<std::string(const std::string& file)>;

/// Decoded pictures within a memory budget. A full screen takes two frames' time to decode, so threads of its
/// own decode what will probably be needed before it is.
class PictureCache {
public:
    PictureCache(ReadPicture read, std::size_t budget);

    /// Names the pictures of the frame about to be drawn, so that the missing ones decode side by side.
    /// True if `get` will not have to wait long for any.
    bool need(const std::vector<const Picture*>& pictures);
    /// Names what may be drawn later, likeliest first. As much is decoded as fits beside what is needed.
    void expect(const std::vector<const Picture*>& pictures);
    /// Waits for it if need be. Throws if its file is missing or damaged.
    SharedImage get(const Picture& picture);

private:
    /// A copy, so that no thread depends on how long the art lives.
    struct Job {
        std::string file;
        int width;
        int height;

        explicit Job(const Picture& picture);
        std::size_t bytes() const;
    };

    SharedImage decode(const Job& job, std::unique_lock<std::mutex>& lock);
    void work(const std::stop_token& stop);

    ReadPicture read_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    LruCache<std::string, SharedImage> images_;
    std::vector<const Picture*> needed_;
    std::deque<Job> queue_;
    std::set<std::string> decoding_;
    std::set<std::string> damaged_;
    std::vector<std::jthread> workers_;  ///< Last, so that they end before what they use.
};

}  // namespace sevenlock
