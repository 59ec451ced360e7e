#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/art.h"

namespace sevenlock::bake {

/// What code would do to inner clips. A clip is named by the end of its path ("d1", "m4.d1") or by its class.
struct Staging {
    std::map<std::string, std::string> frames;  ///< A number or a label for each clip.
    std::vector<std::string> hidden;
    std::vector<std::string> shown;
};

/// One frame of a symbol, flattened to what can be seen of it.
struct Snapshot {
    struct Window {
        Matrix matrix;
        Rect area;
    };
    /// A picture or a text field.
    struct Layer {
        const Picture* picture = nullptr;
        const TextField* text = nullptr;
        Matrix matrix;
        double alpha = 1;
        std::vector<Window> windows;
    };
    struct NamedClip {
        std::string path;
        Rect bounds;  ///< Of what takes presses.
    };

    std::vector<Layer> layers;  ///< From the bottom up.
    std::vector<NamedClip> clips;
    Rect bounds;                        ///< Of everything, soft shadows too.
    std::vector<std::string> namesMet;  ///< Those of the staging that named a clip.
};

Snapshot snapshotOf(const Symbol& symbol, int frame, const Staging& staging);

/// At most `most` frames that tell a symbol's story: the first, the labelled, the changes, some in between.
std::vector<int> tellingFrames(const Symbol& symbol, std::size_t most);

}  // namespace sevenlock::bake
