#pragma once

// All pictures are shipped as one file: thousands of small ones would waste a fifth of their room on disk.
// It holds a signature, their number, a line with the name and size of each, and then their bytes.

#include <cstdio>
#include <map>
#include <memory>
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
        long long offset;
        std::size_t size;
    };
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool readContents();

    std::string path_;
    std::mutex mutex_;
    /// Stays open, so that a new bake does not disturb a running game, but is not inherited by what the
    /// game starts, such as the browser.
    std::unique_ptr<std::FILE, Closer> file_;
    long long picturesStart_ = 0;
    std::map<std::string, Extent> contents_;
};

}  // namespace sevenlock
