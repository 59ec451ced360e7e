#pragma once

// The third step: the symbols of all files find each other.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bake/cut.h"

namespace sevenlock::bake {

/// All that is wrong with the art, a problem a line.
struct BadArt : std::runtime_error {
    explicit BadArt(const std::vector<std::string>& problems);
};

/// The symbols under an art folder. A top folder is read when something in it is first needed.
class Catalogue {
public:
    explicit Catalogue(std::filesystem::path art) : art_(std::move(art)) {}

    std::vector<std::string> allFolders() const;

    /// Needs a symbol and all that it places. Throws BadArt if there is no such symbol.
    const Cutting::Named& need(const std::string& fullName);
    /// Needs everything in a folder, and in the folders that it places symbols from.
    void needFolder(const std::string& name);
    /// Throws BadArt if anything is wrong with the files that are needed.
    void check() const;
    /// What is wrong with the files that are needed, or may have a bearing on them.
    std::vector<std::string> relatedProblems() const;

    /// The symbols of each folder that is needed whole.
    std::map<std::string, std::vector<const Symbol*>> neededFolders() const;
    const std::vector<Piece*>& neededPieces() const { return neededPieces_; }
    /// Once the pieces are rendered, takes away the placements of those that draw nothing.
    void dropBlankPictures();
    /// Empty for a symbol that cannot be looked up.
    std::string fullNameOf(const Symbol& symbol) const;

private:
    struct File {
        std::filesystem::path path;
        std::string folder;
        std::unique_ptr<Source> source;
        Cutting cutting;
        bool needed = false;

        bool holdsOnlyDefs() const { return path.stem().extension() == ".defs"; }
    };
    struct Entry {
        enum class State : std::uint8_t { unlinked, linking, linked };

        File* file = nullptr;
        const Cutting::Named* named = nullptr;
        State state = State::unlinked;
    };
    struct Folder {
        std::deque<File> files;
        std::map<std::string, Entry> symbols;
        std::vector<const Source*> defs;
        bool neededWhole = false;
    };

    Folder& folder(const std::string& name);
    void read(const std::string& name, Folder& into);
    void enter(File& file, Folder& folder);
    Entry* find(const std::string& fullName);
    void link(Entry& entry);
    void linkPlacements(Symbol& symbol, File& file);
    const Symbol* resolve(const Cutting::Reference& reference, File& file);

    std::filesystem::path art_;
    std::map<std::string, Folder> folders_;
    std::map<const Symbol*, std::string> fullNames_;
    /// What the placements of a Cutting point at, in a form that can be changed.
    std::map<const Symbol*, Symbol*> innerSymbols_;
    std::map<const Symbol*, const Cutting::Reference*> references_;
    std::map<const Picture*, Piece*> unneededPieces_;
    std::vector<Piece*> neededPieces_;
};

}  // namespace sevenlock::bake
