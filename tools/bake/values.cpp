/*
 * Reads attribute text into geometry, colours, frame numbers and animation tracks. Small helpers
 * cut the text into words and numbers; the public functions build on them and add their own limits
 * on count and range. Whatever names a frame goes through frameOf, which asks the timeline for a
 * label before it tries a number, so that labels, runs and key frames follow the same rules.
 */
#include "bake/values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>

#include "bake/text.h"

namespace sevenlock::bake {
namespace {

constexpr int mostFrames = 100'000;

constexpr std::array<std::pair<std::string_view, Easing>, 7> easings{{{"linear", Easing::linear},
                                                                      {"ease-in", Easing::in},
                                                                      {"ease-out", Easing::out},
                                                                      {"ease-in-out", Easing::inOut},
                                                                      {"back-out", Easing::backOut},
                                                                      {"bounce", Easing::bounce},
                                                                      {"hold", Easing::hold}}};

std::vector<double> numbersOf(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string_view word : split(text, blanksAndCommas)) {
        // SVG lets numbers touch, as in "3-4".
        for (std::string_view rest = word; !rest.empty();) {
            // takeNumber has to cut what it read off the front of rest, or this loop would not
            // end.
            const auto number = takeNumber(rest);
            if (!number) throw Mistake(inQuotes(word) + " is not a number");
            numbers.push_back(*number);
        }
    }
    return numbers;
}

// Name and count are matched together, so a known name with a wrong count, such as rotate with 2
// numbers, ends in the same Mistake as an unknown name.
Matrix transformStep(std::string_view name, const std::vector<double>& n) {
    const bool oneOrTwo = n.size() == 1 || n.size() == 2;
    if (name == "translate" && oneOrTwo) return Matrix::translation({n[0], n.size() == 2 ? n[1] : 0});
    // A single number is both first and last, so it scales both axes alike; "2 3" gives a = 2 and
    // d = 3.
    if (name == "scale" && oneOrTwo) return {.a = n[0], .d = n.back()};
    if (name == "rotate" && (n.size() == 1 || n.size() == 3)) {
        const Point about = n.size() == 3 ? Point{n[1], n[2]} : Point{};
        // The right factor acts first: it brings the pivot to the origin, then the pose turns and
        // moves it back. With 90 10 20, the point (10, 20) goes to (0, 0) and returns to (10, 20).
        return Pose{.x = about.x, .y = about.y, .rotation = n[0]}.matrix() * Matrix::translation(about * -1);
    }
    if (name == "skewX" && n.size() == 1) return Pose{.skew = n[0]}.matrix();
    // Borrows the c that the pose makes for this angle and uses it as b, so that y shifts with x
    // instead of x with y.
    if (name == "skewY" && n.size() == 1) return {.b = Pose{.skew = n[0]}.matrix().c};
    if (name == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    throw Mistake("bad transform " + inQuotes(name) + " with " + std::to_string(n.size()) + " numbers");
}

Easing easingOf(std::string_view word) {
    for (const auto& [name, easing] : easings) {
        if (name == word) return easing;
    }
    throw Mistake("unknown easing " + inQuotes(word));
}

std::vector<Track::Property> propertiesOf(std::string_view name) {
    using enum Track::Property;
    if (name == "x") return {x};
    if (name == "y") return {y};
    if (name == "r") return {rotation};
    if (name == "skew") return {skew};
    if (name == "s") return {scaleX, scaleY};
    if (name == "sx") return {scaleX};
    if (name == "sy") return {scaleY};
    if (name == "alpha") return {alpha};
    throw Mistake("unknown key property " + inQuotes(name));
}

// Keeps one track for a property and its keys in frame order. upper_bound puts a key behind those
// of the same frame, so keys for one frame stay in the order of their adding.
void addKey(std::vector<Track>& tracks, Track::Property property, const Track::Key& key) {
    const auto found = std::ranges::find(tracks, property, &Track::property);
    auto& keys = (found == tracks.end() ? tracks.emplace_back(Track{property}) : *found).keys;
    keys.insert(std::ranges::upper_bound(keys, key.frame, {}, &Track::Key::frame), key);
}

}  // namespace

// Each piece left by the split looks like "name(numbers". Steps multiply from left to right, so
// the last one acts on a point first: "translate(10,20),scale(2)" takes (1, 1) to (2, 2) and then
// to (12, 22).
Matrix transformOf(std::string_view text) {
    Matrix matrix;
    for (const std::string_view step : split(text, ")")) {
        const auto [name, numbers] = splitPair(step.substr(step.starts_with(',') ? 1 : 0), '(');
        matrix = matrix * transformStep(name, numbersOf(numbers));
    }
    return matrix;
}

Rect rectOf(std::string_view text) {
    const auto n = numbersOf(text);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0)
        throw Mistake(inQuotes(text) + " is not \"x y width height\"");
    return {n[0], n[1], n[2], n[3]};
}

Point pointOf(std::string_view text) {
    const auto n = numbersOf(text);
    if (n.size() != 2) throw Mistake(inQuotes(text) + " is not \"x y\"");
    return {n[0], n[1]};
}

double positiveNumberOf(std::string_view text) {
    const double number = numberOf(text);
    if (number <= 0) throw Mistake(inQuotes(text) + " is not above 0");
    return number;
}

double detailOf(std::string_view text) {
    const double fraction = positiveNumberOf(text);
    if (fraction > 1) throw Mistake(inQuotes(text) + " is more detail than the picture has");
    return fraction;
}

std::uint32_t colourOf(std::string_view text) {
    std::string digits;
    // Without a leading # nothing is taken, and the length test below then fails. Three digits are
    // doubled one by one: "#f80" becomes ff8800.
    for (const char digit : text.substr(text.starts_with('#') ? 1 : text.size())) {
        digits.append(text.size() == 4 ? 2 : 1, digit);
    }
    std::uint32_t colour = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so only a stop at the very end
    // proves all six.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, colour, 16).ptr != end) {
        throw Mistake(inQuotes(text) + " is not a colour of the form #rrggbb");
    }
    return colour;
}

int frameCountOf(std::string_view text) {
    const double count = positiveNumberOf(text);
    if (count > mostFrames || count != std::floor(count))
        throw Mistake(inQuotes(text) + " is no count of frames");
    return static_cast<int>(count);
}

int frameOf(std::string_view text, const Symbol& timeline) {
    // A label wins over a number of the same spelling; 0 means that there is no such label, as
    // frames count from 1.
    if (const int frame = timeline.frameOf(text)) return frame;
    const auto number = asNumber(text);
    if (!number) throw Mistake("unknown label " + inQuotes(text));
    if (*number != std::floor(*number))
        throw Mistake("frame " + std::string(text) + " is not a whole number");
    if (*number < 1 || *number > timeline.frames) {
        throw Mistake("frame " + std::string(text) + " is out of range 1-" + std::to_string(timeline.frames));
    }
    return static_cast<int>(*number);
}

std::vector<Label> labelsOf(std::string_view text, const Symbol& timeline) {
    std::vector<Label> labels;
    for (const std::string_view entry : split(text, blanksAndCommas)) {
        const auto [name, frame] = splitPair(entry, '=');
        if (std::ranges::count(labels, name, &Label::name) > 0)
            throw Mistake("duplicate label " + inQuotes(name));
        labels.push_back({std::string(name), frameOf(frame, timeline)});
    }
    std::ranges::stable_sort(labels, {}, &Label::frame);
    return labels;
}

// Gathers the frames in a set first, so entries may overlap and come in any order: "5-7,1,6-9"
// gives the runs 1-1 and 5-9.
std::vector<Run> runsOf(std::string_view text, const Symbol& timeline) {
    std::set<int> frames;
    for (const std::string_view entry : split(text, ",")) {
        // A label may itself contain a hyphen, so an entry that is a label as a whole is not cut
        // into a range.
        const bool single = entry.find('-') == std::string_view::npos || timeline.frameOf(entry) != 0;
        const auto [from, to] = single ? std::pair(entry, entry) : splitPair(entry, '-');
        // An open side reaches to that end of the timeline: "-3" starts at frame 1.
        const int first = from.empty() ? 1 : frameOf(from, timeline);
        const int last = to.empty() ? timeline.frames : frameOf(to, timeline);
        if (last < first) throw Mistake("the frames " + std::string(entry) + " run backwards");
        for (int frame = first; frame <= last; ++frame) frames.insert(frame);
    }
    std::vector<Run> runs;
    for (const int frame : frames) {
        if (runs.empty() || runs.back().last != frame - 1) runs.push_back({.first = frame});
        runs.back().last = frame;
    }
    return runs;
}

std::vector<Track> tracksOf(std::string_view text, const Symbol& timeline) {
    std::vector<Track> tracks;
    for (const std::string_view entry : split(text, ";")) {
        const auto [frame, settings] = splitPair(entry, ':');
        Track::Key key{.frame = frameOf(frame, timeline)};
        // Held back until the whole entry is read, so that an easing applies to the entry's
        // assignments wherever it stands: in "1:x=5 ease-in y=2" both keys get ease-in. The last
        // easing named wins.
        std::vector<std::string_view> assignments;
        for (const std::string_view word : split(settings, blanksAndCommas)) {
            if (word.find('=') == std::string_view::npos) {
                key.easing = easingOf(word);
            } else {
                assignments.push_back(word);
            }
        }
        for (const std::string_view assignment : assignments) {
            const auto [name, value] = splitPair(assignment, '=');
            key.value = numberOf(value);
            for (const Track::Property property : propertiesOf(name)) addKey(tracks, property, key);
        }
    }
    return tracks;
}

}  // namespace sevenlock::bake
