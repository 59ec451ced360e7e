#pragma once

// A sound as its file under sound/ describes it. See docs/sound.md. All times are in seconds.

#include <string>
#include <vector>

namespace sevenlock::bake {

struct Partial {
    double ratio = 1;  ///< To the pitch of the note.
    double level = 1;
};

struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;  ///< In hertz.
    double stress = 1;
};

/// An instrument with the notes that it plays.
struct Voice {
    std::vector<Partial> partials{{}};
    double level = 1;
    double attack = 0.005;
    double decay = 0;  ///< How long it takes to die away while held. 0: it does not.
    double release = 0.1;
    std::vector<Note> notes;
};

struct Score {
    std::vector<Voice> voices;
    double loopLength = 0;  ///< 0 for a sound that is played once.
    double reverbTime = 0;
    double reverbLevel = 0;
    double peak = -12;  ///< In decibels below full scale.
};

/// Throws a std::runtime_error that starts with "<file>:<line>: ".
Score parseScore(const std::string& text, const std::string& file);

}  // namespace sevenlock::bake
