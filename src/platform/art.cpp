/*
 * Answers questions about baked art: how a placed child looks at a frame, whether a point hits a
 * picture, and which number a file or label has. Keyed tracks are evaluated into a pose, which is
 * then combined with the child's own. Hits go from a point to a mask cell, stored either as bands
 * of edges or as plain bits.
 */
#include "platform/art.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

namespace sevenlock {
namespace {

double valueAt(const Track& track, double frame) {
    // Finds the first key after the frame. Before the first key its value holds, and after the
    // last key that one's. Between keys at frame 1 with 0 and frame 11 with 100, linear, frame 6
    // gives time 0.5 and value 50.
    const auto next =
        std::ranges::find_if(track.keys, [frame](const auto& key) { return key.frame > frame; });
    if (next == track.keys.begin()) return next->value;
    const Track::Key& from = *std::prev(next);
    if (next == track.keys.end()) return from.value;
    const double time = (frame - from.frame) / (next->frame - from.frame);
    return from.value + (next->value - from.value) * ease(next->easing, time);
}

double& fieldOf(Pose& pose, Track::Property property) {
    using enum Track::Property;
    switch (property) {
        case x: return pose.x;
        case y: return pose.y;
        case scaleX: return pose.scaleX;
        case scaleY: return pose.scaleY;
        case rotation: return pose.rotation;
        case skew: return pose.skew;
        case alpha: break;
    }
    return pose.alpha;
}

}  // namespace

int numberOfPictureFile(std::string_view file) {
    static std::mutex mutex;
    static std::unordered_map<std::string, int> numbers;
    static int count = 0;
    // The map and the counter must change together, or two threads could hand out the same number.
    const std::lock_guard lock(mutex);
    if (file.empty()) return ++count;
    // With 4 numbers given, a new name gets 5 and raises the count; a known name keeps its number
    // and the count stays.
    const auto [found, added] = numbers.try_emplace(std::string(file), count + 1);
    if (added) ++count;
    return found->second;
}

bool HitMask::at(int column, int row) const {
    if (column < 0 || column >= columns || row < 0 || row >= rows) return false;
    if (!bands.empty()) {
        // Steps back from the first band that starts after the row: with bands at rows 0, 5 and 9,
        // row 7 falls in the one at 5. The first band must start at row 0, or there would be
        // nothing to step back to.
        const auto band =
            std::ranges::upper_bound(bands, row, {}, [](const Band& each) { return each.firstRow; }) - 1;
        const auto from = edges.begin() + band->firstEdge;
        // A band's edges end where the next band's begin. With edges 3 and 8, column 2 has none at
        // or before it and is clear, column 3 has one and is solid, column 8 has two and is clear.
        const auto to =
            std::next(band) == bands.end() ? edges.end() : edges.begin() + std::next(band)->firstEdge;
        // Within a solid run when an odd number of edges lie at or before it.
        return (std::upper_bound(from, to, column) - from) % 2 == 1;
    }
    // With 10 columns, row 1 and column 3 give index 13: byte 1, bit 5.
    const std::size_t index = static_cast<std::size_t>(row) * columns + column;
    return ((bits[index / 8] >> (index % 8)) & 1) != 0;
}

bool Picture::covers(Point local) const {
    // Scales the point from the area to mask cells: 10 into an area 50 wide, with 25 columns, is
    // column 5.
    return area.contains(local) && mask.at(static_cast<int>((local.x - area.x) / area.width * mask.columns),
                                           static_cast<int>((local.y - area.y) / area.height * mask.rows));
}

Placement::Look Placement::look(const Pose& at, double frame) const {
    if (tracks.empty()) return {at.matrix(), at.alpha};
    Pose keyed;
    for (const Track& track : tracks) fieldOf(keyed, track.property) = valueAt(track, frame);
    // The keyed x and y are saved here before the pivot overwrites them. Read from the right, the
    // product brings the pivot to the origin, scales and turns there, puts it back, applies the
    // child's own pose and shifts last, so that pose does not turn or scale the shift.
    const Matrix shift = Matrix::translation({keyed.x, keyed.y});
    keyed.x = pivot.x;
    keyed.y = pivot.y;
    return {shift * at.matrix() * keyed.matrix() * Matrix::translation(pivot * -1),
            at.alpha * std::clamp(keyed.alpha, 0.0, 1.0)};
}

int Symbol::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &Label::name);
    return found == labels.end() ? 0 : found->frame;
}

}  // namespace sevenlock
