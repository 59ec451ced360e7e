/*
 * Bakes an art folder into one picture pack and a timelines file for each needed folder. bakeArt
 * marks the folders in a Catalogue, bakeNeeded checks it and renders what the cache lacks, and
 * only then is the output touched. Files are rewritten only if their contents change, and a bake
 * of chosen folders keeps what the others have there.
 */
#include "bake/bake_art.h"

#include <algorithm>
#include <set>

#include "bake/files.h"
#include "bake/picture_cache.h"
#include "platform/art_format.h"
#include "platform/picture_pack.h"

namespace sevenlock::bake {
namespace {

namespace fs = std::filesystem;

/// Goes by the extension, so that the drafts of a baker that runs beside this one are left alone.
void removeStaleTimelines(const fs::path& folder, const std::set<fs::path>& current) {
    // With an error code, a folder that does not exist yet gives an empty loop rather than an
    // exception.
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(folder, noFolder)) {
        if (entry.path().extension() == timelinesExtension && !current.contains(entry.path()))
            fs::remove(entry.path());
    }
}

/// Null if there is no sound one.
std::unique_ptr<PicturePack> lastPack(const fs::path& out) {
    try {
        return std::make_unique<PicturePack>(out.string());
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

/// A picture is named after its contents, so a pack with the right names is up to date.
void packPictures(const Folders& folders, const std::vector<Piece*>& pieces, bool keepsOthers) {
    const auto last = lastPack(folders.out);
    const auto packed = last ? last->names() : std::vector<std::string>();
    std::set<std::string> wanted;
    // A partial bake does not know what the other folders need, so it keeps each picture already
    // packed. A full bake drops those no longer wanted.
    if (keepsOthers) wanted.insert(packed.begin(), packed.end());
    for (const Piece* piece : pieces) {
        if (!piece->picture.file.empty()) wanted.insert(piece->picture.file);
    }
    // The set is in ascending order, and the pack's names must be too, for this comparison and for
    // the binary search below. Without a last pack, one is written even if nothing is wanted.
    if (last && std::ranges::equal(wanted, packed)) return;

    PictureFiles files;
    for (const std::string& name : wanted) {
        // Pictures from the last pack need not be in the cache any more; a new one must be, or
        // value() throws.
        files[name] = std::ranges::binary_search(packed, name) ? last->read(name)
                                                               : readFile(folders.cache / name).value();
    }
    writeFile(folders.out / picturePackFile, encodePicturePack(files));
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

    packPictures(folders, catalogue.neededPieces(), !only.empty());
    std::set<fs::path> current;
    for (const auto& [name, symbols] : catalogue.neededFolders()) {
        const fs::path file = folders.out / timelinesFolder / (name + timelinesExtension);
        const std::string bytes =
            encodeTimelines(symbols, [&](const Symbol& symbol) { return catalogue.fullNameOf(symbol); });
        // A missing file gives an empty optional, which equals no string, so it is written too.
        if (readFile(file) != bytes) writeFile(file, bytes);
        current.insert(file);
    }
    // After a partial bake, `current` lacks the other folders, and their files would be taken for
    // stale.
    if (only.empty()) removeStaleTimelines(folders.out / timelinesFolder, current);
    return rendered;
}

}  // namespace sevenlock::bake
