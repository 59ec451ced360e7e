#include "bake/sound/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace sevenlock::bake {
namespace {

using std::numbers::pi;

/// What counts as having died away: 60 decibels down.
constexpr double faint = 0.001;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

/// The factor a sample that makes a sound faint in so many seconds.
double fading(double seconds) {
    return seconds > 0 ? std::pow(faint, 1 / (seconds * sampleRate)) : 1;
}

/// From 0 to 1 without a corner.
double swell(double share) {
    return share >= 1 ? 1 : share * share * (3 - 2 * share);
}

void addPartial(Samples& mix, const Voice& voice, const Note& note, const Partial& partial) {
    const double angle = 2 * pi * note.pitch * partial.ratio / sampleRate;
    if (angle > 0.9 * pi) return;  // It would fold back as a false tone.

    const std::size_t start = samplesIn(note.start);
    const std::size_t held = samplesIn(note.length);
    const std::size_t length = held + samplesIn(voice.release);
    mix.resize(std::max(mix.size(), start + length));

    // As in a string or a bell, the higher partials die first.
    const double decay = fading(voice.decay / std::pow(partial.ratio, 0.7));
    const double release = decay * fading(voice.release);
    const double attackStep = 1 / (voice.attack * sampleRate);
    const double twiceCosine = 2 * std::cos(angle);
    double level = voice.level * note.stress * partial.level;
    double sine = 0;
    double previous = -std::sin(angle);
    for (std::size_t index = 0; index < length; ++index) {
        mix[start + index] += sine * level * swell(static_cast<double>(index) * attackStep);
        level *= index < held ? decay : release;
        previous = std::exchange(sine, twiceCosine * sine - previous);
    }
}

/// Four echoes of unrelated lengths that feed each other and grow duller each time round.
void addReverb(Samples& mix, double seconds, double level) {
    constexpr std::array<std::size_t, 4> delays{601, 887, 1193, 1559};
    constexpr double brightness = 0.6;
    std::array<Samples, delays.size()> lines;
    std::array<double, delays.size()> gains{};
    std::array<double, delays.size()> echoes{};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        lines[line].resize(delays[line]);
        gains[line] = std::pow(fading(seconds), static_cast<double>(delays[line]));
    }

    mix.resize(mix.size() + samplesIn(seconds));
    for (std::size_t index = 0; index < mix.size(); ++index) {
        double sum = 0;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            echoes[line] += brightness * (gains[line] * lines[line][index % delays[line]] - echoes[line]);
            sum += echoes[line];
        }
        for (std::size_t line = 0; line < lines.size(); ++line) {
            lines[line][index % delays[line]] = mix[index] + echoes[(line + 1) % lines.size()] - sum / 2;
        }
        mix[index] += level * sum / 2;
    }
}

/// What rings on past the end sounds over the start, as it would if the piece were played again.
void wrapRound(Samples& mix, std::size_t length) {
    for (std::size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    mix.resize(length);
}

double peakOf(const Samples& mix) {
    double peak = 0;
    for (const double sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

void trimSilence(Samples& mix) {
    const double floor = faint * peakOf(mix);
    while (!mix.empty() && std::abs(mix.back()) <= floor) mix.pop_back();
}

void setPeak(Samples& mix, double decibels) {
    const double peak = peakOf(mix);
    if (peak == 0) return;
    const double gain = std::pow(10, decibels / 20) / peak;
    for (double& sample : mix) sample *= gain;
}

}  // namespace

Samples synthesise(const Score& score) {
    Samples mix;
    for (const Voice& voice : score.voices) {
        for (const Note& note : voice.notes) {
            for (const Partial& partial : voice.partials) addPartial(mix, voice, note, partial);
        }
    }
    if (score.reverbTime > 0) addReverb(mix, score.reverbTime, score.reverbLevel);
    if (score.loopLength > 0) {
        wrapRound(mix, samplesIn(score.loopLength));
    } else {
        trimSilence(mix);
    }
    setPeak(mix, score.peak);
    return mix;
}

}  // namespace sevenlock::bake
