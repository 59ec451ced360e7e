/*
 * Keeps a folder of rendered sounds in step with a folder of scores. It first deletes what no
 * score accounts for, then takes the scores through parsing, synthesis and encoding. Each sound
 * carries a mark made from its score's text and synthesiserVersion, and a sound that already bears
 * the expected mark is left alone.
 */
#include "bake/sound/bake_sounds.h"

#include "bake/files.h"
#include "bake/sound/ogg_file.h"
#include "platform/sound_file.h"

namespace sevenlock::bake {
namespace {

namespace fs = std::filesystem;

/// A comment in the file says what it was made from.
std::string originOf(const std::string& score) {
    return "ORIGIN=" + std::to_string(synthesiserVersion) + '-' +
           std::to_string(std::hash<std::string>()(score));
}

void bakeSound(const fs::path& source, const fs::path& target) {
    const auto text = readFile(source);
    if (!text) throw std::runtime_error("cannot read " + source.string());
    const std::string origin = originOf(*text);
    // The mark stands in the file as plain bytes, so a search finds it without decoding. A target
    // that cannot be read counts as empty and is rendered.
    if (readFile(target).value_or("").find(origin) != std::string::npos) return;
    writeFile(target, oggFile(synthesise(parseScore(*text, source.string())), origin));
}

}  // namespace

void bakeSounds(const fs::path& sources, const fs::path& out) {
    fs::create_directories(out);
    for (const fs::path& sound : fs::directory_iterator(out)) {
        const fs::path score = (sources / sound.filename()).replace_extension(".score");
        const bool current = sound.extension() == soundExtension && fs::exists(score);
        if (!current && sound.extension() != draftExtension) fs::remove(sound);
    }
    for (const fs::path& score : fs::directory_iterator(sources)) {
        if (score.extension() == ".score")
            bakeSound(score, (out / score.filename()).replace_extension(soundExtension));
    }
}

}  // namespace sevenlock::bake
