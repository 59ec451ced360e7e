#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "platform/desktop/file_system.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace sevenlock {

/// Keeps each slot in `<folder>/<slot>.json`. A crash or a full disk at any point of a write leaves the old
/// file or the new one, whole. What is set aside becomes `<slot>.json.unreadable-1`, `-2` and so on.
///
/// A write puts the bytes into a temporary file at once, so that most refusals are known when it returns. The
/// syncs and the rename, which can take many frames, may be left to a thread of its own: a refusal there is
/// told by the next write of the slot, or by `settle`. Everything else waits for what that thread has to do.
class FileStorage final : public Storage {
public:
    enum class Finishing : std::uint8_t { atOnce, inTheBackground };

    /// The folder is made by the first write.
    FileStorage(std::string folder, Log& log,
                std::unique_ptr<FileSystem> files = std::make_unique<FileSystem>(),
                Finishing finishing = Finishing::atOnce);

    ~FileStorage() override;
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;

    enum class Claim : std::uint8_t { taken, heldElsewhere, unavailable };
    /// Makes this the one storage that uses the folder until it is destroyed, and removes what writes cut
    /// short left behind. `heldElsewhere` if another has it, even in another process; `unavailable` if the
    /// folder cannot be used at all, which the first write will tell.
    Claim claim();

    SlotData read(std::string_view slot) override;
    bool write(std::string_view slot, const SlotData& data) override;
    bool holds(std::string_view slot, const SlotData& data) override;
    void erase(std::string_view slot) override;
    std::string trouble(std::string_view slot) override;
    /// Waits until every write and erasure so far has landed. False if one of them was refused since the last
    /// time that this or `write` told so.
    bool settle();
    void setAside(std::string_view slot) override;

private:
    /// Which file a name stands for, and what was last done to it.
    using Signature = std::tuple<std::uint64_t, std::uint64_t, std::int64_t, std::int64_t, std::int64_t>;
    struct Known {
        SlotData data;
        Signature file;
        bool landing = false;  ///< Its write is still being finished.
    };
    /// What is left of a write or an erasure once it has begun.
    struct Job {
        std::string slot;
        std::string temporary;  ///< Empty for an erasure.
        int file = -1;          ///< The temporary file, or -1 while `bytes` are still to be written.
        std::string bytes;
    };

    void finish(Job job);
    void finishInTurn();
    /// The failures of finished jobs, logged. Whether one of them was of this slot.
    bool tellFailures(std::string_view slot);

    static Signature signatureOf(const std::string& path);
    void removeTemporaries();
    void remember(std::string_view slot, const SlotData& data);
    void forget(std::string_view slot);
    void enqueue(Job job);
    std::string pathOf(std::string_view slot) const;
    /// Nothing if the file is too long to be a save, or cannot be read: then `failed` is set.
    std::optional<std::string> contentsOf(int file, bool& failed);
    /// An open file that holds the bytes, or -1.
    int writeTemporary(const std::string& path, std::string_view bytes);
    bool clearTheWay(std::string_view slot);
    /// The failure, if any, in words.
    std::string syncFolder();
    void report(std::string_view action, const std::string& path);
    static std::string failureText(std::string_view action, const std::string& path);
    /// Leaves the file as it is, for the reason in `errno`.
    void keep(std::string_view slot, const std::string& path);

    std::string folder_;
    Log& log_;
    std::unique_ptr<FileSystem> files_;
    /// Slots whose file could not be set aside yet. They count as empty, but nothing may replace the file.
    std::set<std::string, std::less<>> blocked_;
    /// Slots whose file could not be opened or read, though it may be whole. Nothing touches it.
    std::map<std::string, std::string, std::less<>> kept_;
    /// What each slot's file held when this storage last read or wrote it.
    std::map<std::string, Known, std::less<>> known_;
    int lock_ = -1;
    int written_ = 0;  ///< Numbers the temporary files.

    // Shared with the thread that finishes writes, under the mutex.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::vector<std::pair<std::string, std::string>> failures_;  ///< Of each slot, the text.
    std::thread finisher_;  ///< Last, so that it starts after all that it uses.
};

}  // namespace sevenlock
