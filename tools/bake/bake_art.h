#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/catalogue.h"

namespace sevenlock::bake {

struct Folders {
    std::filesystem::path art;
    std::filesystem::path out;
    std::filesystem::path cache;
};

/// Checks and renders what is needed of a catalogue. Returns how many pictures were not in the cache.
int bakeNeeded(Catalogue& catalogue, const std::filesystem::path& cache);

/// Bakes the top folders in `only` and those that they use, or all of them if it is empty. Returns how many
/// pictures were not in the cache. Throws BadArt, and then leaves the output as it was.
int bakeArt(const Folders& folders, const std::vector<std::string>& only = {});

}  // namespace sevenlock::bake
