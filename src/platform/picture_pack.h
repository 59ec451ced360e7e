#pragma once

// All pictures are shipped as one file: thousands of small ones would waste a fifth of their room on disk.
// It holds a signature, their number, a line with the name and size of each, and then their bytes.

#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sevenlock {

/// Relative to the assets folder.
inline constexpr const char* picturePackFile = "pictures.pack";

/// The bytes of picture files, by their names.
using PictureFiles = std::map<std::string, std::string>;

std::string encodePicturePack(const PictureFiles& files);

/// Missing or damaged files throw a std::runtime_error of one line.
class PicturePack {
public:
    /// Reads only the list of contents.
    explicit PicturePack(const std::string& assetsFolder);

    /// In alphabetical order.
    std::vector<std::string> names() const;
    /// Safe on any thread.
    std::string read(const std::string& name);

private:
    struct Extent {
        std::streamoff offset;
        std::streamsize size;
    };

    std::string path_;
    std::mutex mutex_;
    std::ifstream file_;  ///< Stays open, so that a new bake does not disturb a running game.
    std::streamoff picturesStart_ = 0;
    std::map<std::string, Extent> contents_;
};

}  // namespace sevenlock
