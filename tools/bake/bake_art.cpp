#include "bake/bake_art.h"

#include <set>

#include "bake/files.h"
#include "bake/picture_cache.h"
#include "platform/art_format.h"

namespace sevenlock::bake {
namespace {

namespace fs = std::filesystem;

/// Goes by the extension, so that the drafts of a baker that runs beside this one are left alone.
void removeStale(const fs::path& folder, const fs::path& extension, const std::set<fs::path>& current) {
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(folder, noFolder)) {
        if (entry.path().extension() == extension && !current.contains(entry.path()))
            fs::remove(entry.path());
    }
}

}  // namespace

int bakeNeeded(Catalogue& catalogue, const fs::path& cache) {
    catalogue.check();
    const int rendered = renderPieces(catalogue.neededPieces(), cache);
    catalogue.dropBlankPictures();
    return rendered;
}

int bakeArt(const Folders& folders, const std::vector<std::string>& only) {
    Catalogue catalogue(folders.art);
    for (const std::string& name : only.empty() ? catalogue.allFolders() : only) catalogue.needFolder(name);
    const int rendered = bakeNeeded(catalogue, folders.cache);

    std::set<fs::path> current;
    for (const Piece* piece : catalogue.neededPieces()) {
        const std::string& name = piece->picture.file;
        const fs::path file = folders.out / name;
        if (name.empty() || !current.insert(file).second) continue;
        std::error_code missing;
        if (fs::file_size(file, missing) != fs::file_size(folders.cache / name)) {
            writeFile(file, readFile(folders.cache / name).value());
        }
    }
    for (const auto& [name, symbols] : catalogue.neededFolders()) {
        const fs::path file = folders.out / timelinesFolder / (name + timelinesExtension);
        const std::string bytes =
            encodeTimelines(symbols, [&](const Symbol& symbol) { return catalogue.fullNameOf(symbol); });
        if (readFile(file) != bytes) writeFile(file, bytes);
        current.insert(file);
    }
    if (only.empty()) {
        removeStale(folders.out / timelinesFolder, timelinesExtension, current);
        removeStale(folders.out / picturesFolder, ".webp", current);
    }
    return rendered;
}

}  // namespace sevenlock::bake
