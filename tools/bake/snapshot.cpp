/*
 * Flattens a symbol at one frame into a list of layers, and picks frames that tell the most about
 * a timeline. In Flattener, add() for a symbol visits its placements, and add() for a placement
 * goes on into the symbol it holds. Matrix, alpha and windows travel down as copies, while the
 * area that takes presses comes back up. Layers are listed in the order they are met, which is the
 * order to paint them in.
 */
#include "bake/snapshot.h"

#include <algorithm>
#include <set>

#include "bake/values.h"

namespace sevenlock::bake {
namespace {

/// Near enough for framing and outlines.
Rect roughBoundsOf(const TextField& field) {
    // At least one letter, so that an empty field still has a width. "Score" at size 20 counts as
    // 5 * 20 * 0.55 = 55 wide, and reaches from 20 above the baseline to 5 below it.
    const double letters = static_cast<double>(std::max<std::size_t>(1, field.text.size()));
    const double width = field.width > 0 ? field.width : letters * field.size * 0.55;
    const double left = field.align == Align::left ? 0 : field.align == Align::centre ? -width / 2 : -width;
    return {left, -field.size, width, field.size * 1.25};
}

class Flattener {
public:
    explicit Flattener(const Staging& staging) : staging_(staging) {}

    Snapshot run(const Symbol& symbol, int frame) && {
        add(symbol, frame, {}, "");
        return std::move(snapshot_);
    }

private:
    /// Returns the bounds of what takes presses.
    Rect add(const Symbol& symbol, int frame, Snapshot::Layer around, const std::string& path) {
        // `around` is a copy, so the window cuts this symbol and what is in it, but not its
        // neighbours.
        if (symbol.window) around.windows.push_back({around.matrix, *symbol.window});
        Rect solid;
        if (symbol.textField) {
            Snapshot::Layer layer = around;
            layer.text = &*symbol.textField;
            solid = addLayer(layer, roughBoundsOf(*layer.text), roughBoundsOf(*layer.text));
        }
        for (const Placement& placement : symbol.placements) {
            if (placement.standsOn(frame)) solid = solid.united(add(placement, frame, around, path));
        }
        if (!symbol.hitArea) return solid;
        // Takes the place of what the contents gave, even where it is smaller. It joins the bounds
        // as well, so a view fitted to them has room for it.
        const Rect hitArea = onSheet(around, *symbol.hitArea);
        snapshot_.bounds = snapshot_.bounds.united(hitArea);
        return hitArea;
    }

    Rect add(const Placement& placement, int frame, Snapshot::Layer layer, std::string path) {
        const auto look = placement.look(placement.pose, frame);
        layer.matrix = layer.matrix * look.matrix;
        layer.alpha *= look.alpha;
        if (placement.picture) {
            layer.picture = placement.picture;
            return addLayer(layer, layer.picture->area, layer.picture->solidArea);
        }
        if (!placement.name.empty()) path += '.' + placement.name;
        const Symbol& symbol = *placement.symbol;
        // Also notes the name as met, which checkNamesMet() relies on. The dot in front makes only
        // whole names match: `b` fits the path `.a.b` but not `.a.xb`.
        const auto isMeant = [&](const std::string& name) {
            const bool meant = name == symbol.name || (!placement.name.empty() && path.ends_with('.' + name));
            if (meant) snapshot_.namesMet.push_back(name);
            return meant;
        };
        // Counts instead of stopping at the first match, and comes ahead of `!placement.hidden`,
        // because isMeant() has to run for every name in the list to note it.
        bool visible = std::ranges::count_if(staging_.shown, isMeant) > 0 || !placement.hidden;
        // A symbol with its own timeline starts at 1, whatever the frame outside. One without
        // keeps the frame of what holds it.
        if (symbol.frames > 0) frame = 1;
        for (const auto& [name, wanted] : staging_.frames) {
            if (symbol.frames == 0 || !isMeant(name)) continue;
            frame = frameOf(wanted, symbol);
            visible = true;
        }
        // Hiding wins over being shown or set to a frame. Nothing inside is visited then, so no
        // names are met there.
        if (std::ranges::count_if(staging_.hidden, isMeant) > 0 || !visible) return {};
        const Rect solid = add(symbol, frame, layer, path);
        if (!placement.name.empty()) snapshot_.clips.push_back({path.substr(1), solid});
        return solid;
    }

    Rect addLayer(const Snapshot::Layer& layer, const Rect& area, const Rect& solid) {
        snapshot_.layers.push_back(layer);
        snapshot_.bounds = snapshot_.bounds.united(onSheet(layer, area));
        return onSheet(layer, solid);
    }

    static Rect onSheet(const Snapshot::Layer& layer, const Rect& local) {
        Rect rect = layer.matrix * local;
        for (const auto& window : layer.windows) rect = rect.intersection(window.matrix * window.area);
        return rect;
    }

    const Staging& staging_;
    Snapshot snapshot_;
};

struct Events {
    std::set<int> changes;  ///< Frames on which something comes or has gone.
    std::set<int> moving;   ///< Frames that keyed motion reaches.
};

void collect(const Symbol& symbol, int frames, Events& events) {
    for (const Placement& placement : symbol.placements) {
        // Something on frames 5 to 10 of 40 gives 5 and 11, the first frame without it. If it
        // lasts to the end, it gives 40.
        events.changes.insert({placement.first, std::min(placement.last + 1, frames)});
        for (const Track& track : placement.tracks) {
            const int last = std::min(placement.last, track.keys.back().frame);
            for (int frame = std::max(placement.first, track.keys.front().frame); frame <= last; ++frame) {
                events.moving.insert(frame);
            }
        }
        // Only a symbol without its own timeline goes by these frame numbers.
        if (placement.symbol && placement.symbol->frames == 0) collect(*placement.symbol, frames, events);
    }
}

/// Adds candidates until there are `most` frames, always the one farthest from those already chosen.
void spread(std::set<int>& chosen, const std::set<int>& candidates, std::size_t most) {
    const auto distance = [&](int frame) {
        int nearest = frame;
        for (const int other : chosen) nearest = std::min(nearest, std::abs(frame - other));
        return nearest;
    };
    while (chosen.size() < most && !candidates.empty()) {
        // Chosen frames are at distance 0, so a failed insert means that no candidate is left.
        // From {1}, the candidates 10 and 40 add 40 first, then 10.
        if (!chosen.insert(*std::ranges::max_element(candidates, {}, distance)).second) return;
    }
}

}  // namespace

Snapshot snapshotOf(const Symbol& symbol, int frame, const Staging& staging) {
    return Flattener(staging).run(symbol, frame);
}

std::vector<int> tellingFrames(const Symbol& symbol, std::size_t most) {
    Events events;
    collect(symbol, symbol.frames, events);
    std::set<int> labelled{symbol.frames};
    for (const Label& label : symbol.labels) labelled.insert(label.frame);

    std::set<int> chosen{1};
    spread(chosen, labelled, most);
    // With `most` at 12 and some motion, the changes may fill up to 9. Motion then also stops at 9
    // if 6 or fewer are chosen by now, and goes on to 12 otherwise.
    spread(chosen, events.changes, events.moving.empty() ? most : most * 3 / 4);
    spread(chosen, events.moving, chosen.size() <= most / 2 ? most * 3 / 4 : most);
    return {chosen.begin(), chosen.end()};
}

}  // namespace sevenlock::bake
