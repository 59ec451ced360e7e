#pragma once

#include <tuple>

#include "platform/desktop/lru_cache.h"
#include "platform/desktop/sprite.h"
#include "platform/drawing.h"

namespace sevenlock {

/// Makes glows by blurring hit masks, so that a picture's soft shadow does not glow with it.
class GlowCache {
public:
    void beginFrame() { sprites_.beginRound(); }
    /// At full alpha, for a picture that the stage shows at `scale`.
    Sprite get(const Picture& picture, const Glow& glow, double scale);

private:
    /// The picture, the colour, the reach and the strength.
    LruCache<std::tuple<const Picture*, std::uint32_t, int, double>, Sprite> sprites_{4 * megabyte};
};

}  // namespace sevenlock
