#include "bake/catalogue.h"

#include <algorithm>
#include <utility>

#include "bake/parallel.h"

namespace sevenlock::bake {
namespace {

namespace fs = std::filesystem;

/// The folder whose defs files every other one can use.
constexpr const char* sharedFolder = "kit";

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::vector<fs::path> svgFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // With an error code, a folder that does not exist gives an empty range instead of throwing,
    // so a name in it ends up as an unknown symbol.
    std::error_code noFolder;
    for (const auto& entry : fs::recursive_directory_iterator(folder, noFolder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.path().extension() == ".svg" && !hidden) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting settles which of two duplicates counts as the first.
    std::ranges::sort(files);
    return files;
}

}  // namespace

BadArt::BadArt(const std::vector<std::string>& problems) : std::runtime_error(joined(problems)) {}

std::vector<std::string> Catalogue::allFolders() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(art_)) {
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    return names;
}

const Cutting::Named& Catalogue::need(const std::string& fullName) {
    Entry* entry = find(fullName);
    if (!entry) {
        std::vector<std::string> lines = relatedProblems();
        lines.push_back("unknown symbol " + inQuotes(fullName));
        throw BadArt(lines);
    }
    link(*entry);
    return *entry->named;
}

void Catalogue::needFolder(const std::string& name) {
    if (!fs::is_directory(art_ / name)) throw BadArt({"there is no folder " + (art_ / name).string()});
    Folder& whole = folder(name);
    // Set before the work starts, so that two folders which place each other's symbols do not call
    // each other forever.
    if (std::exchange(whole.neededWhole, true)) return;
    for (File& file : whole.files) file.needed = true;
    for (auto& symbol : whole.symbols) link(symbol.second);
    // Linking has marked files in other folders, and each of those folders is now needed whole
    // too. The calls may read further folders during the loop, which a map allows, as inserting
    // leaves its iterators valid.
    for (const auto& [otherName, other] : folders_) {
        if (std::ranges::any_of(other.files, &File::needed)) needFolder(otherName);
    }
}

void Catalogue::check() const {
    for (const auto& folder : folders_) {
        for (const File& file : folder.second.files) {
            if (file.needed && !file.source->problems.lines().empty()) throw BadArt(relatedProblems());
        }
    }
}

std::vector<std::string> Catalogue::relatedProblems() const {
    std::vector<std::string> lines;
    for (const auto& folder : folders_) {
        for (const File& file : folder.second.files) {
            // A file that cannot be read may well be why another misses an id or a symbol.
            if (!file.needed && !file.holdsOnlyDefs() && file.source->readable()) continue;
            const auto& found = file.source->problems.lines();
            lines.insert(lines.end(), found.begin(), found.end());
        }
    }
    return lines;
}

std::map<std::string, std::vector<const Symbol*>> Catalogue::neededFolders() const {
    std::map<std::string, std::vector<const Symbol*>> needed;
    for (const auto& [name, folder] : folders_) {
        if (!folder.neededWhole) continue;
        auto& symbols = needed[name];
        for (const auto& symbol : folder.symbols) symbols.push_back(symbol.second.named->symbol);
    }
    return needed;
}

void Catalogue::dropBlankPictures() {
    for (const auto& symbol : innerSymbols_) {
        std::erase_if(symbol.second->placements, [](const Placement& placement) {
            return placement.picture && placement.picture->file.empty();
        });
    }
}

std::string Catalogue::fullNameOf(const Symbol& symbol) const {
    const auto found = fullNames_.find(&symbol);
    return found == fullNames_.end() ? "" : found->second;
}

Catalogue::Folder& Catalogue::folder(const std::string& name) {
    // The entry exists before it is filled: reading the shared folder asks for that same folder
    // again, and must get it back rather than start over.
    const auto [entry, isNew] = folders_.try_emplace(name);
    if (isNew) read(name, entry->second);
    return entry->second;
}

void Catalogue::read(const std::string& name, Folder& into) {
    for (const fs::path& path : svgFilesUnder(art_ / name)) {
        File& file = into.files.emplace_back();
        file.path = path;
        file.folder = name;
    }
    inParallel(into.files, [](File& file) { file.source = std::make_unique<Source>(file.path); });
    for (const File& file : into.files) {
        if (file.holdsOnlyDefs()) into.defs.push_back(file.source.get());
    }
    // Comes after the folder's own defs are collected, because for the shared folder both are the
    // same list.
    const std::vector<const Source*>& sharedDefs = folder(sharedFolder).defs;
    // Tasks only read the defs lists, and write to their own file. The stem alone names the
    // symbol, so menu/a/arrow.svg and menu/b/arrow.svg clash as menu/arrow.
    inParallel(into.files, [&](File& file) {
        Source& source = *file.source;
        if (file.holdsOnlyDefs() || !source.readable()) return;
        const Expansion expansion = expand(source, {{&source}, into.defs, sharedDefs}, source.problems);
        cut(file.path.stem().string(), expansion, file.cutting, source.problems);
    });
    // Changes maps that all files share, so it runs outside the parallel part.
    for (File& file : into.files) enter(file, into);
}

void Catalogue::enter(File& file, Folder& folder) {
    for (Symbol& symbol : file.cutting.symbols) innerSymbols_[&symbol] = &symbol;
    for (Piece& piece : file.cutting.pieces) unneededPieces_[&piece.picture] = &piece;
    for (const auto& reference : file.cutting.references) references_[reference.standIn] = &reference;
    for (const Cutting::Named& named : file.cutting.named) {
        const std::string& name = named.symbol->name;
        const auto [entry, isNew] = folder.symbols.try_emplace(name, Entry{&file, &named});
        const Cutting::Named& first = *entry->second.named;
        // Copies of one template share a place, so a different place means a clash, and the first
        // definition stays. With copies at scales 1, 2 and 1.5, the second replaces the first and
        // the third changes nothing.
        if (first.where != named.where) {
            file.source->problems.add(named.where, "duplicate symbol " + inQuotes(name) +
                                                       ", first defined at " + first.where.text());
        } else if (first.contents != named.contents) {
            file.source->problems.add(named.where,
                                      "symbol " + inQuotes(name) + " is pasted in two different forms");
        } else if (isNew || named.scale > first.scale) {
            // Of a template's copies, the largest has pictures that are sharp enough for all.
            entry->second = {&file, &named};
            fullNames_[named.symbol] = file.folder + '/' + name;
        }
    }
}

Catalogue::Entry* Catalogue::find(const std::string& fullName) {
    const std::size_t slash = fullName.find('/');
    // An empty folder name would stand for the whole art folder. Only the first slash splits, so
    // kit/a/b is the symbol a/b in kit.
    if (slash == std::string::npos || slash == 0) return nullptr;
    auto& symbols = folder(fullName.substr(0, slash)).symbols;
    const auto found = symbols.find(fullName.substr(slash + 1));
    return found == symbols.end() ? nullptr : &found->second;
}

void Catalogue::link(Entry& entry) {
    if (entry.state != Entry::State::unlinked) return;
    entry.file->needed = true;
    entry.state = Entry::State::linking;
    linkPlacements(*entry.named->symbol, *entry.file);
    entry.state = Entry::State::linked;
}

void Catalogue::linkPlacements(Symbol& symbol, File& file) {
    // An element that stands on several runs of frames gives neighbouring placements of one child.
    const Symbol* previous = nullptr;
    const Symbol* linked = nullptr;
    for (Placement& placement : symbol.placements) {
        if (placement.picture) {
            // Extracting hands a piece over once, even when several runs of frames place the same
            // picture.
            if (const auto piece = unneededPieces_.extract(placement.picture))
                neededPieces_.push_back(piece.mapped());
            continue;
        }
        // Compares the pointers from before linking, since the end of the loop overwrites them.
        // Placements of door, door and lamp are linked twice, not three times.
        if (std::exchange(previous, placement.symbol) != placement.symbol) {
            if (const auto reference = references_.find(placement.symbol); reference != references_.end()) {
                linked = resolve(*reference->second, file);
            } else {
                linkPlacements(*innerSymbols_.at(placement.symbol), file);
                linked = placement.symbol;
            }
        }
        placement.symbol = linked;
    }
}

const Symbol* Catalogue::resolve(const Cutting::Reference& reference, File& file) {
    const std::string& name = reference.name;
    Symbol& standIn = *reference.standIn;
    Entry* entry = find(name.find('/') == std::string::npos ? file.folder + '/' + name : name);
    if (!entry || entry->state == Entry::State::linking) {
        file.source->problems.add(reference.where, entry ? "symbol " + inQuotes(name) + " holds itself"
                                                         : "unknown symbol " + inQuotes(name));
        return &standIn;
    }
    // Must come before the copy below, so that a variant gets placements that are already linked.
    link(*entry);
    if (!standIn.hitArea && !standIn.window && !standIn.blocks) return entry->named->symbol;

    Symbol variant = *entry->named->symbol;
    if (standIn.hitArea) variant.hitArea = standIn.hitArea;
    if (standIn.window) variant.window = standIn.window;
    variant.blocks = variant.blocks || standIn.blocks;
    standIn = std::move(variant);
    return &standIn;
}

}  // namespace sevenlock::bake
