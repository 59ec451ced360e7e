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

FileStorage::FileStorage(std::string folder, Log& log, std::unique_ptr<FileSystem> files)
    : folder_(std::move(folder)), log_(log), files_(std::move(files)) {}

FileStorage::~FileStorage() {
    if (lock_ >= 0) files_->close(lock_);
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
    static const std::regex temporary(R"([A-Za-z0-9_-]+\.json\.[0-9]+\.tmp)");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename();
        if (std::regex_match(name, temporary) && files_->remove(entry.path()) < 0)
            report("remove", entry.path());
    }
}

SlotData FileStorage::read(std::string_view slot) {
    known_.erase(std::string(slot));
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
    const auto known = known_.find(slot);
    return known != known_.end() && known->second.data == data &&
           known->second.file == signatureOf(pathOf(slot));
}

void FileStorage::remember(std::string_view slot, const SlotData& data) {
    known_.insert_or_assign(std::string(slot), Known{data, signatureOf(pathOf(slot))});
}

bool FileStorage::write(std::string_view slot, const SlotData& data) {
    known_.erase(std::string(slot));
    if (kept_.contains(slot)) {
        log_.failure(fmt::format("{} is kept as it is, since it could not be read", pathOf(slot)));
        return false;
    }
    if (!clearTheWay(slot)) return false;
    const std::string path = pathOf(slot);
    // Named after the process, so that two running games never write into one file.
    const std::string temporary = fmt::format("{}.{}.tmp", path, ::getpid());
    if (files_->makeFolder(folder_) < 0 || !writeDurably(temporary, encodeSlot(data)) ||
        files_->rename(temporary, path) < 0) {
        report("save", path);
        files_->remove(temporary);
        return false;
    }
    syncFolder();
    remember(slot, data);
    return true;
}

void FileStorage::erase(std::string_view slot) {
    known_.erase(std::string(slot));
    if (kept_.contains(slot) || !clearTheWay(slot)) return;
    const std::string path = pathOf(slot);
    if (files_->remove(path) == 0) {
        syncFolder();
    } else if (!foundNothing()) {
        report("erase", path);
    }
}

void FileStorage::setAside(std::string_view slot) {
    known_.erase(std::string(slot));
    if (kept_.contains(slot)) return;
    const std::string path = pathOf(slot);
    const std::string aside = unusedNameBeside(path);
    if (files_->rename(path, aside) == 0) {
        log_.failure(fmt::format("{} cannot be used and is kept as {}", path, aside));
        syncFolder();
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

bool FileStorage::writeDurably(const std::string& path, std::string_view bytes) {
    const int file = files_->open(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const long count = files_->write(file, bytes);
        if (count <= 0) break;
        bytes.remove_prefix(count);
    }
    const bool synced = bytes.empty() && files_->sync(file) == 0;
    return files_->close(file) == 0 && synced;
}

/// False while a file that should have been set aside still has the slot's name.
bool FileStorage::clearTheWay(std::string_view slot) {
    if (blocked_.contains(slot)) setAside(slot);
    return !blocked_.contains(slot);
}

/// Makes a rename outlast a power cut. The rename itself stands whether or not this works.
void FileStorage::syncFolder() {
    const int folder = files_->open(folder_, O_RDONLY | O_DIRECTORY);
    if (folder < 0 || files_->sync(folder) < 0) report("sync", folder_);
    if (folder >= 0) files_->close(folder);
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
    log_.failure(fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(errno)));
}

}  // namespace sevenlock
