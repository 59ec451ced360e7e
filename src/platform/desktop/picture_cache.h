#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/art.h"
#include "platform/desktop/image.h"
#include "platform/desktop/lru_cache.h"

namespace sevenlock {

/// Has the allocator hand the memory of a dropped picture back to the system, where it would keep it in a
/// heap for each thread. Each block above the threshold then costs the system fresh pages, and the window's
/// start-up makes many such blocks, so the game calls it once its window is up: what decodes before is no
/// more than the first frame's pictures.
void giveBackDroppedPictures();

/// The bytes of a picture's file. It is called on any thread, and throws if there are none.
using ReadPicture = std::function<std::string(const std::string& file)>;

/// A caption, a mark of the strip, a knob: there are many, but a room has the pixels of ten.
inline bool isSmall(const Picture& picture) {
    return picture.pixelWidth * picture.pixelHeight <= 128 * 1024;
}

/// A picture that may be drawn soon, and how many steps lie before it: the player's inputs, or the changes of
/// a running timeline. What is drawn now is 0 steps away.
struct Likely {
    const Picture* picture;
    int steps;

    bool operator==(const Likely&) const = default;
};

/// The pictures of a list, likeliest first, that are decoded ahead within the budgets, each file once. Small
/// pictures fill a budget of their own first; those that do not fit it share the common one, but only once
/// the large pictures as few steps away have had their turn, so that a crowd of captions never pushes out the
/// next room.
std::vector<const Picture*> withinBudgets(const std::vector<Likely>& likely, std::size_t budget,
                                          std::size_t smallBudget);

/// A picture that a frame needed and did not have, and why: for those who measure the game.
struct LatePicture {
    enum class Cause : std::uint8_t {
        unexpected,  ///< It was not among the pictures expected.
        overBudget,  ///< It was expected, but too far down the list to fit.
        queued,      ///< It was waiting its turn.
        decoding,    ///< A decoder was at it.
        dropped,     ///< It had been decoded, and was dropped for others.
    };
    using Duration = std::chrono::duration<double, std::milli>;

    const Picture* picture;
    Cause cause;
    int rank;           ///< Its place among the pictures expected, or -1.
    Duration expected;  ///< For how long it had been expected without a break.
    Duration decoding;  ///< For how long a decoder had been at it.
};

/// Decoded pictures within a memory budget. A full screen takes two frames' time to decode, so threads of its
/// own decode what will probably be needed before it is.
///
/// Its members are called from the drawing thread only, one at a time: `expect` reads what the last `need`
/// named without the lock. Only its own decoders run beside that thread, and they share nothing with it but
/// what the lock guards.
class PictureCache {
public:
    /// Small pictures are expected within a budget of their own first, so that they never wait behind large
    /// ones, and then within the common one.
    PictureCache(ReadPicture read, std::size_t budget, std::size_t smallBudget = 0);

    /// Names the pictures of the frame about to be drawn, so that the missing ones decode side by side.
    /// True if `get` will not have to wait long for any.
    bool need(const std::vector<const Picture*>& pictures);
    /// Names what may be drawn later, likeliest first. As much is decoded as fits beside what is needed.
    void expect(const std::vector<Likely>& pictures);
    /// Waits for it if need be. Throws if its file is missing or damaged.
    SharedImage get(const Picture& picture);
    /// Why the pictures were missing, if the last `need` was false.
    std::vector<LatePicture> late() const;
    /// What it takes once decoded.
    static std::size_t bytesOf(const Picture& picture);

    /// The threads that decode ahead.
    static constexpr int decoders = 2;
    /// What one of them decodes in a millisecond, about.
    static constexpr std::size_t decodedInAMillisecond = megabyte / 8;

private:
    /// A copy, so that no thread depends on how long the art lives.
    struct Job {
        int id;
        std::string file;
        int width;
        int height;

        explicit Job(const Picture& picture);
        std::size_t bytes() const;
    };

    using Clock = std::chrono::steady_clock;
    /// Of a picture's file: since when it has been expected without a break, as the lists went.
    struct Expected {
        std::size_t list = 0;  ///< The last that named it.
        Clock::time_point since;
    };

    SharedImage decode(const Job& job, std::unique_lock<std::mutex>& lock);
    LatePicture lateness(const Picture& picture) const;
    const Clock::time_point* decodingSince(int id) const;
    bool damaged(int id) const { return static_cast<std::size_t>(id) < damaged_.size() && damaged_[id]; }
    void work(const std::stop_token& stop);

    ReadPicture read_;
    std::size_t budget_;
    std::size_t smallBudget_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    LruCache<int, SharedImage> images_;
    std::vector<const Picture*> needed_;
    std::deque<Job> queue_;
    std::vector<std::pair<int, Clock::time_point>> decoding_;
    /// The last list expected, the needed pictures first, and those of it within the budgets: read only to
    /// tell why a frame was held back.
    std::vector<Likely> expectedList_;
    std::vector<const Picture*> chosen_;
    std::vector<Expected> expected_;  ///< By the number of a picture's file.
    std::size_t lists_ = 0;
    std::vector<LatePicture> late_;
    std::vector<bool> damaged_;          ///< By the number of a picture's file.
    std::vector<std::jthread> workers_;  ///< Last, so that they end before what they use.
};

}  // namespace sevenlock
