#pragma once

// The values of attributes, read from their text. Each function may throw a Mistake.

#include <string_view>
#include <vector>

#include "platform/art.h"

namespace sevenlock::bake {

struct Run {
    int first = 1;
    int last = 1;
};

Matrix transformOf(std::string_view text);
Rect rectOf(std::string_view text);
Point pointOf(std::string_view text);
double positiveNumberOf(std::string_view text);
/// A fraction above 0 and at most 1.
double detailOf(std::string_view text);
std::uint32_t colourOf(std::string_view text);
int frameCountOf(std::string_view text);

/// A frame's number or label.
int frameOf(std::string_view text, const Symbol& timeline);
std::vector<Label> labelsOf(std::string_view text, const Symbol& timeline);
/// The unbroken runs of a list such as "1,3-9,end-".
std::vector<Run> runsOf(std::string_view text, const Symbol& timeline);
std::vector<Track> tracksOf(std::string_view text, const Symbol& timeline);

}  // namespace sevenlock::bake
