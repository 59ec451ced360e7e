#pragma once

// The fourth step: pieces become pictures.

#include <filesystem>
#include <vector>

#include "bake/piece.h"

namespace sevenlock::bake {

/// Sets the picture of every piece, and returns how many had to be rendered. Throws BadArt.
///
/// Each result is kept in `cache` under a hash of all that went into it, so any number of checkouts and
/// processes may share the folder, and it may be deleted between bakes. A picture's file is relative to it.
int renderPieces(const std::vector<Piece*>& pieces, const std::filesystem::path& cache);

}  // namespace sevenlock::bake
