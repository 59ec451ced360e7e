/*
 * Reads whole files, and writes them by filling a draft beside the target that takes the target's
 * name once it is complete.
 */
#include "bake/files.h"

#include <fstream>
#include <random>
#include <sstream>

namespace sevenlock::bake {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::string draft = file.string() + "." + std::to_string(std::random_device()()) + draftExtension;
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing writes out what is still buffered, so a full disk shows in the check below, before
    // the old file is replaced.
    out.close();
    if (!out) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(draft, file);
}

}  // namespace sevenlock::bake
