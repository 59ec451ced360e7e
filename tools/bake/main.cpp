// bake: makes the game's assets from art/ and sound/. See docs/art.md and docs/sound.md.

#include <malloc.h>

#include <cstdlib>
#include <iostream>
#include <span>

#include "bake/bake_art.h"
#include "bake/sheet.h"
#include "bake/sound/bake_sounds.h"
#include "bake/values.h"

namespace sevenlock::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage = R"(usage: bake [--only FOLDER]...
       bake --sheet FOLDER/SYMBOL... FILE.png [--frames 1,5-7,end] [--zoom 2] [--hits]
            [--set CLIP=FRAME]... [--hide CLIP]... [--show CLIP]...
Both take --art DIR, --out DIR and --cache DIR (or $SEVENLOCK_BAKE_CACHE).)";

struct Options {
    Folders folders;
    std::vector<std::string> only;
    bool wantsSheet = false;
    SheetRequest sheet;
};

/// Found from the program's own place, and written from the working folder to keep messages short.
Folders defaultFolders() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path source = fs::proximate(programs / SOURCE_FROM_PROGRAMS);
    const char* cache = std::getenv("SEVENLOCK_BAKE_CACHE");
    return {.art = (source / "art").lexically_normal(),
            .out = programs.parent_path() / "share/sevenlock",
            .cache = cache && *cache ? fs::path(cache) : source / "build/bake-cache"};
}

void setOption(Options& options, std::string_view name, const std::string& value) {
    Staging& staging = options.sheet.staging;
    if (name == "--art") {
        options.folders.art = value;
    } else if (name == "--out") {
        options.folders.out = value;
    } else if (name == "--cache") {
        options.folders.cache = value;
    } else if (name == "--only") {
        options.only.push_back(value);
    } else if (name == "--frames") {
        options.sheet.frames = value;
    } else if (name == "--zoom") {
        options.sheet.zoom = positiveNumberOf(value);
    } else if (name == "--set") {
        staging.frames.emplace(splitPair(value, '='));
    } else if (name == "--hide") {
        staging.hidden.push_back(value);
    } else if (name == "--show") {
        staging.shown.push_back(value);
    } else {
        throw std::runtime_error(usage);
    }
}

Options parse(std::span<char*> arguments) {
    Options options{.folders = defaultFolders()};
    SheetRequest& sheet = options.sheet;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view word = arguments[index];
        if (word == "--sheet") {
            options.wantsSheet = true;
        } else if (word == "--hits") {
            sheet.hits = true;
        } else if (word.starts_with('-')) {
            if (++index == arguments.size()) throw std::runtime_error(usage);
            setOption(options, word, arguments[index]);
        } else if (word.ends_with(".png")) {
            sheet.file = word;
        } else {
            sheet.symbols.emplace_back(word);
        }
    }
    if (options.wantsSheet == sheet.symbols.empty() || options.wantsSheet == sheet.file.empty()) {
        throw std::runtime_error(usage);
    }
    return options;
}

/// librsvg takes a new full-size surface for every filter step and translucent element. Handing each back to
/// the system, only to fault it in again, would double the time that a room takes. It changes how every
/// thread allocates, so it comes before the first thread starts.
// NOLINTBEGIN(concurrency-mt-unsafe): called before any thread starts
void keepFreedMemory() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 256 * megabyte);
    mallopt(M_TOP_PAD, 64 * megabyte);
}
// NOLINTEND(concurrency-mt-unsafe)

void run(const Options& options) {
    keepFreedMemory();
    if (options.wantsSheet) return writeSheet(options.folders, options.sheet, std::cerr);
    const fs::path scores = (options.folders.art / "../sound").lexically_normal();
    if (options.only.empty() && fs::exists(scores)) bakeSounds(scores, options.folders.out / "sound");
    if (const int rendered = bakeArt(options.folders, options.only)) {
        std::cout << "Rendered " << rendered << (rendered == 1 ? " picture\n" : " pictures\n");
    }
}

}  // namespace
}  // namespace sevenlock::bake

int main(int count, char** arguments) {
    try {
        sevenlock::bake::run(sevenlock::bake::parse(std::span(arguments, count).subspan(1)));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
