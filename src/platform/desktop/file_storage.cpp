#include "platform/desktop/file_storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <regex>
#include <system_error>

namespace sevenlock {
namespace {

/// Far more than any save, and little enough to parse without a pause.
constexpr std::size_t largestFile = 1 << 20;

bool exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool foundNothing() {
    return errno == ENOENT || errno == ENOTDIR;
}

std::string unusedNameBeside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.unreadable-{}", path, number);
        if (!exists(name)) return name;
    }
}

}  // namespace

FileStorage::FileStorage(std::string folder, Log& log, std::unique_ptr<FileSystem> files, Finishing finishing)
    : folder_(std::move(folder)), log_(log), files_(std::move(files)) {
    if (finishing == Finishing::inTheBackground) finisher_ = std::thread([this] { finishInTurn(); });
}

FileStorage::~FileStorage() {
    settle();
    if (finisher_.joinable()) {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        finisher_.join();
    }
    if (lock_ >= 0) files_->close(lock_);
}

bool FileStorage::settle() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }
    return !tellFailures({});
}

bool FileStorage::tellFailures(std::string_view slot) {
    std::vector<std::pair<std::string, std::string>> failures;
    {
        const std::scoped_lock lock(mutex_);
        failures.swap(failures_);
    }
    bool ofSlot = false;
    for (const auto& [failed, text] : failures) {
        log_.failure(text);
        ofSlot = ofSlot || slot.empty() || failed == slot;
    }
    return ofSlot;
}

void FileStorage::finishInTurn() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        finish(std::move(job));
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

/// The slow part of a write or an erasure. On either thread, but never on both at once.
void FileStorage::finish(Job job) {
    const std::string path = pathOf(job.slot);
    std::string failure;
    if (job.temporary.empty()) {
        if (files_->remove(path) == 0) {
            failure = syncFolder();
        } else if (!foundNothing()) {
            failure = failureText("erase", path);
        }
    } else if (job.file < 0 && (files_->makeFolder(folder_) < 0 ||
                                (job.file = writeTemporary(job.temporary, job.bytes)) < 0)) {
        failure = failureText("save", path);
        files_->remove(job.temporary);
    } else {
        const bool synced = files_->sync(job.file) == 0;
        const bool closed = files_->close(job.file) == 0;
        if (!synced || !closed || files_->rename(job.temporary, path) < 0) {
            failure = failureText("save", path);
            files_->remove(job.temporary);
        } else {
            // Known as landed at once: the folder's sync can take a while, and the file may go in the
            // meantime.
            {
                const std::scoped_lock lock(mutex_);
                if (const auto known = known_.find(job.slot); known != known_.end()) {
                    known->second.file = signatureOf(path);
                    known->second.landing = false;
                }
            }
            const std::string unsynced = syncFolder();
            const std::scoped_lock lock(mutex_);
            if (!unsynced.empty()) failures_.emplace_back(std::string(), unsynced);
            return;
        }
    }
    const std::scoped_lock lock(mutex_);
    if (!job.temporary.empty()) known_.erase(job.slot);
    if (!failure.empty()) failures_.emplace_back(job.temporary.empty() ? std::string() : job.slot, failure);
}

FileStorage::Claim FileStorage::claim() {
    if (lock_ >= 0) return Claim::taken;
    if (files_->makeFolder(folder_) < 0) return Claim::unavailable;
    // The lock goes with the open file, so that it ends with the process however that ends.
    const int lock = files_->open(folder_ + "/running.lock", O_RDWR | O_CREAT);
    if (lock < 0) return Claim::unavailable;
    if (::flock(lock, LOCK_EX | LOCK_NB) < 0) {
        const bool elsewhere = errno == EWOULDBLOCK;
        files_->close(lock);
        return elsewhere ? Claim::heldElsewhere : Claim::unavailable;
    }
    lock_ = lock;
    removeTemporaries();
    return Claim::taken;
}

/// Only this storage writes into the folder, so every temporary file of a slot in it was cut short.
void FileStorage::removeTemporaries() {
    static const std::regex temporary(R"([A-Za-z0-9_-]+\.json\.[0-9]+(\.[0-9]+)?\.tmp)");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename();
        if (std::regex_match(name, temporary) && files_->remove(entry.path()) < 0)
            report("remove", entry.path());
    }
}

SlotData FileStorage::read(std::string_view slot) {
    settle();
    forget(slot);
    if (!clearTheWay(slot)) return {};
    const std::string path = pathOf(slot);
    // Without blocking, in case something other than a file has taken the name.
    const int file = files_->open(path, O_RDONLY | O_NONBLOCK);
    if (file < 0 && foundNothing()) return {};
    if (file < 0) {
        // Whole, as far as anyone knows: only a file that was read and makes no sense is set aside.
        keep(slot, path);
        return {};
    }
    bool failed = false;
    const auto text = contentsOf(file, failed);
    const int readError = errno;
    files_->close(file);
    if (failed) {
        errno = readError;
        keep(slot, path);
        return {};
    }
    if (auto data = text ? decodeSlot(*text) : std::nullopt) {
        remember(slot, *data);
        return std::move(*data);
    }
    setAside(slot);
    return {};
}

/// Another file under the name, or the same one changed, gives another signature.
FileStorage::Signature FileStorage::signatureOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return {};
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

bool FileStorage::holds(std::string_view slot, const SlotData& data) {
    const std::scoped_lock lock(mutex_);
    const auto known = known_.find(slot);
    if (known == known_.end() || known->second.data != data) return false;
    if (known->second.landing) return true;
    // A file that is gone holds nothing, even if it was already gone when its write was known to have landed.
    const Signature now = signatureOf(pathOf(slot));
    return now != Signature{} && now == known->second.file;
}

void FileStorage::remember(std::string_view slot, const SlotData& data) {
    const std::scoped_lock lock(mutex_);
    known_.insert_or_assign(std::string(slot), Known{data, signatureOf(pathOf(slot))});
}

void FileStorage::forget(std::string_view slot) {
    const std::scoped_lock lock(mutex_);
    known_.erase(std::string(slot));
}

void FileStorage::enqueue(Job job) {
    if (!finisher_.joinable()) {
        finish(std::move(job));
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

bool FileStorage::write(std::string_view slot, const SlotData& data) {
    const bool refusedBefore = tellFailures(slot);
    if (kept_.contains(slot)) {
        log_.failure(fmt::format("{} is kept as it is, since it could not be read", pathOf(slot)));
        return false;
    }
    if (!clearTheWay(slot)) return false;
    const std::string path = pathOf(slot);
    // Named after the process, so that two running games never write into one file, and numbered, so that a
    // write never goes into a file that is still being finished.
    const std::string temporary = fmt::format("{}.{}.{}.tmp", path, ::getpid(), ++written_);
    // A folder that cannot be made is told at once: it takes no more than a look in the common case.
    if (finisher_.joinable() && files_->makeFolder(folder_) < 0) {
        report("save", path);
        forget(slot);
        return false;
    }
    if (finisher_.joinable()) {
        {
            const std::scoped_lock lock(mutex_);
            known_.insert_or_assign(std::string(slot), Known{data, {}, true});
        }
        enqueue({std::string(slot), temporary, -1, encodeSlot(data)});
        return !refusedBefore && !tellFailures(slot);
    }
    const int file = files_->makeFolder(folder_) < 0 ? -1 : writeTemporary(temporary, encodeSlot(data));
    if (file < 0) {
        report("save", path);
        files_->remove(temporary);
        forget(slot);
        return false;
    }
    {
        const std::scoped_lock lock(mutex_);
        known_.insert_or_assign(std::string(slot), Known{data, {}, true});
    }
    enqueue({std::string(slot), temporary, file});
    return !refusedBefore && !tellFailures(slot);
}

void FileStorage::erase(std::string_view slot) {
    forget(slot);
    if (kept_.contains(slot) || !clearTheWay(slot)) return;
    enqueue({std::string(slot)});
}

void FileStorage::setAside(std::string_view slot) {
    settle();
    forget(slot);
    if (kept_.contains(slot)) return;
    const std::string path = pathOf(slot);
    const std::string aside = unusedNameBeside(path);
    if (files_->rename(path, aside) == 0) {
        log_.failure(fmt::format("{} cannot be used and is kept as {}", path, aside));
        if (const std::string failure = syncFolder(); !failure.empty()) log_.failure(failure);
    } else if (!foundNothing()) {
        report("set aside", path);
        blocked_.emplace(slot);
        return;
    }
    blocked_.erase(std::string(slot));
}

std::string FileStorage::pathOf(std::string_view slot) const {
    return fmt::format("{}/{}.json", folder_, slot);
}

std::optional<std::string> FileStorage::contentsOf(int file, bool& failed) {
    std::string text;
    std::array<char, 16384> buffer{};
    while (text.size() <= largestFile) {
        const long count = files_->read(file, buffer.data(), buffer.size());
        failed = count < 0;
        if (failed) return std::nullopt;
        if (count == 0) return text;
        text.append(buffer.data(), count);
    }
    return std::nullopt;
}

int FileStorage::writeTemporary(const std::string& path, std::string_view bytes) {
    const int file = files_->open(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file < 0) return -1;
    while (!bytes.empty()) {
        const long count = files_->write(file, bytes);
        if (count <= 0) break;
        bytes.remove_prefix(count);
    }
    if (bytes.empty()) return file;
    const int error = errno;
    files_->close(file);
    errno = error;
    return -1;
}

/// False while a file that should have been set aside still has the slot's name.
bool FileStorage::clearTheWay(std::string_view slot) {
    if (blocked_.contains(slot)) setAside(slot);
    return !blocked_.contains(slot);
}

/// Makes a rename outlast a power cut. The rename itself stands whether or not this works.
std::string FileStorage::syncFolder() {
    const int folder = files_->open(folder_, O_RDONLY | O_DIRECTORY);
    std::string failure;
    if (folder < 0 || files_->sync(folder) < 0) failure = failureText("sync", folder_);
    if (folder >= 0) files_->close(folder);
    return failure;
}

void FileStorage::keep(std::string_view slot, const std::string& path) {
    const std::string reason = std::generic_category().message(errno);
    report("read", path);
    kept_.insert_or_assign(std::string(slot), fmt::format("{}.json: {}", slot, reason));
}

std::string FileStorage::trouble(std::string_view slot) {
    const auto kept = kept_.find(slot);
    return kept != kept_.end() ? kept->second : std::string();
}

void FileStorage::report(std::string_view action, const std::string& path) {
    log_.failure(failureText(action, path));
}

std::string FileStorage::failureText(std::string_view action, const std::string& path) {
    return fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(errno));
}

}  // namespace sevenlock
