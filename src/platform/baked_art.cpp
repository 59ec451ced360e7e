/*
 * Loads the timelines files of an assets folder up front and answers lookups by full name. The
 * part before the first slash picks the file, and the rest is looked up in it. Each lookup passes
 * this object along as the art, so a symbol can place symbols of other folders, and find may be
 * entered again while one is being decoded.
 */
#include "platform/baked_art.h"

#include <filesystem>
#include <fstream>

#include "platform/art_format.h"

namespace sevenlock {
namespace {

// Not a DamagedArt, so an outer find lets it through unchanged and the message names the innermost
// symbol.
std::runtime_error damaged(std::string_view what, const DamagedArt& fault) {
    return std::runtime_error("The game's art is damaged: " + std::string(what) + ": " + fault.what());
}

std::unique_ptr<Timelines> load(const std::filesystem::path& file) {
    std::error_code unreadable;
    const auto size = std::filesystem::file_size(file, unreadable);
    // An unreadable size gives an empty string, which the signature check refuses.
    std::string bytes(unreadable ? 0 : size, '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    try {
        return std::make_unique<Timelines>(std::move(bytes));
    } catch (const DamagedArt& fault) {
        throw damaged(file.string(), fault);
    }
}

}  // namespace

BakedArt::BakedArt(const std::string& assetsFolder) {
    const auto folder = std::filesystem::path(assetsFolder) / timelinesFolder;
    std::error_code noFolder;
    // A missing folder gives no entries and so ends in the exception below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        if (entry.path().extension() == timelinesExtension) {
            folders_[entry.path().stem().string()] = load(entry.path());
        }
    }
    if (folders_.empty()) throw std::runtime_error("The game's art is missing from " + folder.string());
}

// Defined here because Timelines is incomplete in the header.
BakedArt::~BakedArt() = default;

const Symbol* BakedArt::find(std::string_view fullName) {
    const std::size_t slash = fullName.find('/');
    const auto folder = folders_.find(fullName.substr(0, slash));
    if (slash == std::string_view::npos || folder == folders_.end()) return nullptr;
    try {
        return folder->second->find(fullName.substr(slash + 1), *this);
    } catch (const DamagedArt& fault) {
        throw damaged(fullName, fault);
    }
}

std::vector<std::string> BakedArt::folders() const {
    std::vector<std::string> names;
    names.reserve(folders_.size());
    for (const auto& folder : folders_) names.push_back(folder.first);
    return names;
}

std::vector<std::string> BakedArt::symbolsOf(std::string_view folder) const {
    const auto found = folders_.find(folder);
    if (found == folders_.end()) return {};
    std::vector<std::string> names = found->second->names();
    for (std::string& name : names) name.insert(0, found->first + '/');
    return names;
}

}  // namespace sevenlock
