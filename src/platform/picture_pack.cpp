#include "platform/picture_pack.h"

#include <cstdint>
#include <stdexcept>

namespace sevenlock {
namespace {

constexpr const char* signature = "Sevenlock pictures 1";

}  // namespace

std::string encodePicturePack(const PictureFiles& files) {
    std::string pack = std::string(signature) + '\n' + std::to_string(files.size()) + '\n';
    for (const auto& [name, bytes] : files) pack += name + ' ' + std::to_string(bytes.size()) + '\n';
    for (const auto& file : files) pack += file.second;
    return pack;
}

PicturePack::PicturePack(const std::string& assetsFolder)
    : path_(assetsFolder + '/' + picturePackFile), file_(path_, std::ios::binary) {
    std::string firstLine;
    std::size_t count = 0;
    std::getline(file_, firstLine) >> count;
    std::streamoff total = 0;
    std::string name;
    for (std::uint32_t size = 0; count > 0 && file_ >> name >> size; --count) {
        contents_.insert(contents_.end(), {name, {total, size}});
        total += size;
    }
    picturesStart_ = file_.ignore().tellg();
    const std::streamoff end = file_.seekg(0, std::ios::end).tellg();
    if (!file_ || firstLine != signature || end != picturesStart_ + total) {
        throw std::runtime_error("The game's art is missing or damaged: " + path_);
    }
}

std::vector<std::string> PicturePack::names() const {
    std::vector<std::string> names;
    names.reserve(contents_.size());
    for (const auto& entry : contents_) names.push_back(entry.first);
    return names;
}

std::string PicturePack::read(const std::string& name) {
    if (const auto found = contents_.find(name); found != contents_.end()) {
        const auto [offset, size] = found->second;
        std::string bytes(size, '\0');
        const std::lock_guard lock(mutex_);
        file_.clear();
        if (file_.seekg(picturesStart_ + offset).read(bytes.data(), size)) return bytes;
    }
    throw std::runtime_error("cannot read the picture " + name + " from " + path_);
}

}  // namespace sevenlock
