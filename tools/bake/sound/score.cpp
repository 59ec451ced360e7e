/*
 * Turns the text of a score into voices whose notes have times in seconds and pitches in hertz.
 * Parser takes the first word of a line as a command, which declares a voice, continues a declared
 * one or changes a setting. It keeps the tempo, the bar and each voice's position between lines,
 * so the order of lines matters. The helpers throw faults that name no place, and parseScore adds
 * the file and line.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace sevenlock::bake {
namespace {

using Words = std::vector<std::string>;

constexpr double longestTime = 30;

[[noreturn]] void refuse(const std::string& reason) {
    throw std::invalid_argument(reason);
}

// Drops empty parts, so "a,,b" gives two words and an empty text gives none.
Words split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

/// What stands before the separator, and what after it, if anything.
std::pair<std::string, std::string> cut(const std::string& text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

double number(const std::string& word, double least, double most) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [rest, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so "2x" is refused. So is "nan", because it fails both
    // comparisons.
    if (error == std::errc() && rest == end && value >= least && value <= most) return value;
    std::ostringstream reason;
    reason << '"' << word << "\" is not a number from " << least << " to " << most;
    refuse(reason.str());
}

/// Of a note such as "A4", "F#5" or "Bb2".
double pitchOf(const std::string& name) {
    // The place of a letter in this string is its distance from C in semitones: C is 0, E is 4, F
    // is 5 and A is 9. The spaces stand for the black keys.
    const std::size_t step = std::string_view("C D EF G A B").find(name.front());
    // A name of one character gets a sign that is refused below. Without this, size() - 2 would
    // wrap round.
    const std::string sign = name.size() < 2 ? "?" : name.substr(1, name.size() - 2);
    const int octave = name.back() - '0';
    if (step == std::string::npos || (!sign.empty() && sign != "#" && sign != "b") || octave < 0 ||
        octave > 8) {
        refuse('"' + name + "\" is not a note");
    }
    const int shift = static_cast<int>(sign == "#") - static_cast<int>(sign == "b");
    // Counts semitones from A4. "F#5" gives 5 - 9 + 1 + 12 = 9, about 740 Hz, and "Bb2" gives 11 -
    // 9 - 1 - 24 = -23, about 116.5 Hz.
    const int aboveA4 = static_cast<int>(step) - 9 + shift + 12 * (octave - 4);
    return 440 * std::exp2(aboveA4 / 12.0);
}

// Allows for rounding, as lengths such as 0.333333 seldom add up to a whole number exactly.
bool isWhole(double value) {
    return std::abs(value - std::round(value)) < 1e-6;
}

// Reads a list such as "1:1,2:0.5" as pairs of ratio and level. A pair without a level is refused,
// since an empty word is not a number.
std::vector<Partial> partialsOf(const std::string& list) {
    std::vector<Partial> partials;
    for (const std::string& partial : split(list, ',')) {
        const auto [ratio, level] = cut(partial, ':');
        partials.push_back({number(ratio, 0.25, 32), number(level, 0.001, 1)});
    }
    if (partials.empty()) refuse("a voice needs a partial");
    return partials;
}

void setProperty(Voice& voice, const std::string& setting) {
    static const std::map<std::string, double Voice::*> numbers{{"level", &Voice::level},
                                                                {"attack", &Voice::attack},
                                                                {"decay", &Voice::decay},
                                                                {"release", &Voice::release}};
    const auto [key, value] = cut(setting, '=');
    if (key == "partials") {
        voice.partials = partialsOf(value);
    } else if (const auto found = numbers.find(key); found != numbers.end()) {
        // The lower limit keeps the attack above 0, which matters because the synthesiser divides
        // by it. A decay of 0, which means none, can only come from leaving the setting out.
        voice.*found->second = number(value, 0.0001, longestTime);
    } else {
        refuse("a voice has no \"" + key + '"');
    }
}

class Parser {
public:
    void read(const std::string& command, const Words& arguments) {
        if (command == "voice") {
            addVoice(arguments);
        } else if (const auto part = parts_.find(command); part != parts_.end()) {
            for (const std::string& word : arguments) play(part->second, word);
        } else {
            set(command, arguments);
        }
    }

    Score finish() {
        // This also holds when there are no voices at all.
        if (std::ranges::all_of(score_.voices, [](const Voice& voice) { return voice.notes.empty(); })) {
            refuse("the score has no notes");
        }
        // Without a "loop" setting loopBars_ is 0, and so is the length, which marks a sound that
        // is played once. Two bars of 4 beats at tempo 120 give 8 * 60 / 120 = 4 seconds.
        score_.loopLength = seconds(loopBars_ * beatsInBar_);
        return score_;
    }

private:
    /// How far a voice has played, in beats.
    struct Part {
        // An index and not a pointer, because score_.voices moves its elements as it grows.
        std::size_t voice = 0;
        double position = 0;
        double noteLength = 1;
    };

    double seconds(double beats) const { return beats * 60 / tempo_; }

    void set(const std::string& name, const Words& arguments) {
        struct Setting {
            double* value;
            double least;
            double most;
        };
        const std::map<std::string, Setting> settings{
            {"tempo", {&tempo_, 20, 6000}},          {"bar", {&beatsInBar_, 1, 16}},
            {"loop", {&loopBars_, 1, 256}},          {"room", {&score_.reverbTime, 0.05, longestTime}},
            {"reverb", {&score_.reverbLevel, 0, 1}}, {"peak", {&score_.peak, -60, -1}}};
        const auto found = settings.find(name);
        if (found == settings.end()) refuse('"' + name + "\" is neither a setting nor a voice");
        // play() turns beats into seconds at once, so a later change of tempo or bar would not
        // reach the notes already stored.
        if (!parts_.empty()) refuse("settings come before the voices");
        if (arguments.size() != 1) refuse('"' + name + "\" takes one number");
        *found->second.value = number(arguments.front(), found->second.least, found->second.most);
    }

    void addVoice(const Words& arguments) {
        if (arguments.empty() || parts_.contains(arguments.front()))
            refuse("a voice needs a name of its own");
        // The size before the voice is added is the index that it will have.
        parts_[arguments.front()].voice = score_.voices.size();
        Voice& voice = score_.voices.emplace_back();
        for (std::size_t index = 1; index < arguments.size(); ++index) setProperty(voice, arguments[index]);
    }

    // Plays one word: a bar line, which only checks the position, or a chord or rest with an
    // optional length. From beat 0, "C4+E4:2 - G4" sounds C4 and E4 together for 2 beats, rests
    // for 2, and starts G4 at beat 4.
    void play(Part& part, const std::string& word) {
        if (word == "|") {
            if (!isWhole(part.position / beatsInBar_)) refuse("a bar line in the middle of a bar");
            return;
        }
        const auto [chord, beats] = cut(word, ':');
        // The length stays in force for later words of this voice, on later lines too, until
        // another is given.
        if (!beats.empty()) part.noteLength = number(beats, 0.01, 256);
        for (const std::string& name : chord == "-" ? Words() : split(chord, '+')) {
            score_.voices[part.voice].notes.push_back(
                {seconds(part.position), seconds(part.noteLength), pitchOf(name), stressAt(part.position)});
        }
        part.position += part.noteLength;
        if (loopBars_ > 0 && part.position > loopBars_ * beatsInBar_ + 1e-6) {
            refuse("the voice plays past the end of the loop");
        }
    }

    /// A player leans on the first beat of a bar, and is light between beats.
    double stressAt(double beat) const {
        // With 4 beats in a bar, beat 4 gives 1, beat 5 gives 0.85 and beat 5.5 gives 0.7.
        if (isWhole(beat / beatsInBar_)) return 1;
        return isWhole(beat) ? 0.85 : 0.7;
    }

    Score score_;
    std::map<std::string, Part> parts_;
    double tempo_ = 60;
    double beatsInBar_ = 4;
    double loopBars_ = 0;
};

/// A comment starts with a word, so that the sign in "F#5" starts none.
Words wordsOf(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    for (std::string word; stream >> word && word.front() != '#';) words.push_back(word);
    return words;
}

}  // namespace

Score parseScore(const std::string& text, const std::string& file) {
    Parser parser;
    std::istringstream lines(text);
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            const Words words = wordsOf(line);
            if (!words.empty()) parser.read(words.front(), {words.begin() + 1, words.end()});
        }
        // A fault found only at the end is reported with the number of the last line.
        return parser.finish();
    } catch (const std::invalid_argument& fault) {
        throw std::runtime_error(file + ':' + std::to_string(lineNumber) + ": " + fault.what());
    }
}

}  // namespace sevenlock::bake
