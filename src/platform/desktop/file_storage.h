#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/desktop/file_system.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace sevenlock {

/// Keeps each slot in `<folder>/<slot>.json`. A crash or a full disk at any point of a write leaves the old
/// file or the new one, whole. What is set aside becomes `<slot>.json.unreadable-1`, `-2` and so on.
class FileStorage final : public Storage {
public:
    /// The folder is made by the first write.
    FileStorage(std::string folder, Log& log,
                std::unique_ptr<FileSystem> files = std::make_unique<FileSystem>());

    SlotData read(std::string_view slot) override;
    bool write(std::string_view slot, const SlotData& data) override;
    void erase(std::string_view slot) override;
    void setAside(std::string_view slot) override;

private:
    std::string pathOf(std::string_view slot) const;
    std::optional<std::string> contentsOf(int file);
    bool writeDurably(const std::string& path, std::string_view bytes);
    bool clearTheWay(std::string_view slot);
    void syncFolder();
    void report(std::string_view action, const std::string& path);

    std::string folder_;
    Log& log_;
    std::unique_ptr<FileSystem> files_;
    /// Slots whose file could not be set aside yet. They count as empty, but nothing may replace the file.
    std::set<std::string, std::less<>> blocked_;
};

}  // namespace sevenlock
