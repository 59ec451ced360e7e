#pragma once

#include <memory>

#include "platform/desktop/image.h"
#include "platform/desktop/lru_cache.h"

namespace sevenlock {

/// Images at half their size, for what is drawn small, made when first asked for and kept within a budget of
/// their own: a close-up that grows in from afar leaves a few megabytes of them behind. For the drawing
/// thread only.
class HalvedCache {
public:
    explicit HalvedCache(std::size_t budget) : halves_(budget) {}

    void beginFrame() { halves_.beginRound(); }
    const SharedImage& get(const SharedImage& image) {
        if (const SharedImage* half = halves_.find({image})) return *half;
        auto half = std::make_shared<const Image>(image->halved());
        const std::size_t bytes = half->bytes();
        return halves_.insert({image}, std::move(half), bytes);
    }
    std::size_t bytes() const { return halves_.bytes(); }

private:
    /// A weak pointer neither keeps the image nor can be mistaken for a later one at the same address.
    struct Key {
        std::weak_ptr<const Image> image;

        bool operator<(const Key& other) const { return image.owner_before(other.image); }
    };

    LruCache<Key, SharedImage> halves_;
};

}  // namespace sevenlock
