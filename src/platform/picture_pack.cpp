#include "platform/picture_pack.h"

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace sevenlock {
namespace {

constexpr const char* signature = "Sevenlock pictures 1";

/// A count or a size: digits only, so that "-1" is not read as the largest size there is.
bool readNumber(std::FILE* file, std::size_t& number) {
    std::array<char, 24> word{};
    if (std::fscanf(file, "%23s", word.data()) != 1) return false;
    const char* end = word.data() + std::char_traits<char>::length(word.data());
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    return error == std::errc{} && stop == end;
}

}  // namespace

std::string encodePicturePack(const PictureFiles& files) {
    std::string pack = std::string(signature) + '\n' + std::to_string(files.size()) + '\n';
    for (const auto& [name, bytes] : files) pack += name + ' ' + std::to_string(bytes.size()) + '\n';
    for (const auto& file : files) pack += file.second;
    return pack;
}

PicturePack::PicturePack(const std::string& assetsFolder)
    // "e" opens it close-on-exec.
    : path_(assetsFolder + '/' + picturePackFile), file_(std::fopen(path_.c_str(), "rbe")) {
    if (!file_ || !readContents()) throw std::runtime_error("The game's art is missing or damaged: " + path_);
}

bool PicturePack::readContents() {
    std::FILE* file = file_.get();
    std::array<char, 64> firstLine{};
    if (std::fgets(firstLine.data(), firstLine.size(), file) == nullptr ||
        firstLine.data() != std::string(signature) + '\n') {
        return false;
    }
    std::size_t count = 0;
    if (!readNumber(file, count)) return false;
    long long total = 0;
    for (; count > 0; --count) {
        // Names are a folder and a hash; a longer one is not ours.
        std::array<char, 128> name{};
        std::size_t size = 0;
        if (std::fscanf(file, "%127s", name.data()) != 1 || !readNumber(file, size)) return false;
        // No pack is that large: a damaged list, which must not wrap its total round to the file's length.
        if (size > static_cast<std::size_t>(std::numeric_limits<long long>::max() - total)) return false;
        contents_.insert(contents_.end(), {name.data(), {total, size}});
        total += static_cast<long long>(size);
    }
    if (std::fgetc(file) != '\n') return false;
    picturesStart_ = ftello(file);
    return fseeko(file, 0, SEEK_END) == 0 && ftello(file) == picturesStart_ + total;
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
        if (fseeko(file_.get(), picturesStart_ + offset, SEEK_SET) == 0 &&
            std::fread(bytes.data(), 1, size, file_.get()) == size) {
            return bytes;
        }
    }
    throw std::runtime_error("cannot read the picture " + name + " from " + path_);
}

}  // namespace sevenlock
