#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/desktop/lru_cache.h"
#include "platform/desktop/sprite.h"
#include "platform/drawing.h"

namespace sevenlock {

/// Sets the lines of text fields at the very size at which they are shown, so that they are sharp.
class Typesetter {
public:
    /// Throws if the font is missing or damaged.
    explicit Typesetter(const std::string& fontFile);
    ~Typesetter();

    void beginFrame() { lines_.beginRound(); }
    /// `scale` is the screen's pixels to one unit of the text.
    Sprite get(const DrawnText& text, double scale);

private:
    struct Font;

    /// With its area in pixels.
    Sprite set(const DrawnText& text, int pixelSize);

    std::unique_ptr<Font> font_;
    /// The text, its field, the caret and the size in pixels.
    LruCache<std::tuple<std::string, const TextField*, bool, int>, Sprite> lines_{2 * megabyte};
};

}  // namespace sevenlock
