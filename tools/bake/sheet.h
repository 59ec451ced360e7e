#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "bake/bake_art.h"
#include "bake/snapshot.h"

namespace sevenlock::bake {

struct SheetRequest {
    std::vector<std::string> symbols;  ///< Their full names.
    std::filesystem::path file;
    std::string frames;  ///< A list like that of `data-on`. Empty: the telling ones.
    double zoom = 0;     ///< Pixels for each unit of the stage. 0: whatever fits.
    bool hits = false;
    Staging staging;
};

/// Writes a PNG contact sheet, put together from the baked pictures and timelines as the game would.
/// Bakes only those symbols, and only into the cache. What is wrong with other files does not stop it.
void writeSheet(const Folders& folders, const SheetRequest& request, std::ostream& warnings);

}  // namespace sevenlock::bake
