#include "bake/sound/bake_sounds.h"

#include <cmath>
#include <cstdint>

#include "bake/files.h"
#include "bake/sound/synthesiser.h"

namespace sevenlock::bake {
namespace {

namespace fs = std::filesystem;

std::string littleEndian(std::uint64_t value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) text += static_cast<char>(value >> (8 * byte));
    return text;
}

std::string chunk(const char* id, const std::string& body) {
    return id + littleEndian(body.size(), 4) + body;
}

/// Players skip a chunk that they do not know, so the file itself can say what it was made from.
std::string originChunk(const std::string& score) {
    return chunk("from",
                 littleEndian(std::hash<std::string>()(score), 8) + littleEndian(synthesiserVersion, 2));
}

std::string waveFile(const Samples& samples, const std::string& origin) {
    constexpr int integerSamples = 1;
    constexpr int channels = 1;
    constexpr std::uint64_t sampleBytes = 2;
    const std::string format = littleEndian(integerSamples, 2) + littleEndian(channels, 2) +
                               littleEndian(sampleRate, 4) + littleEndian(sampleRate * sampleBytes, 4) +
                               littleEndian(sampleBytes, 2) + littleEndian(8 * sampleBytes, 2);
    std::string data;
    for (const double sample : samples) data += littleEndian(std::llround(sample * INT16_MAX), sampleBytes);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + origin + chunk("data", data));
}

void bakeSound(const fs::path& source, const fs::path& target) {
    const auto text = readFile(source);
    if (!text) throw std::runtime_error("cannot read " + source.string());
    const std::string origin = originChunk(*text);
    if (readFile(target).value_or("").find(origin) != std::string::npos) return;
    writeFile(target, waveFile(synthesise(parseScore(*text, source.string())), origin));
}

}  // namespace

void bakeSounds(const fs::path& sources, const fs::path& out) {
    fs::create_directories(out);
    for (const fs::path& sound : fs::directory_iterator(out)) {
        const fs::path score = (sources / sound.filename()).replace_extension(".score");
        if (sound.extension() == ".wav" && !fs::exists(score)) fs::remove(sound);
    }
    for (const fs::path& score : fs::directory_iterator(sources)) {
        if (score.extension() == ".score")
            bakeSound(score, (out / score.filename()).replace_extension(".wav"));
    }
}

}  // namespace sevenlock::bake
