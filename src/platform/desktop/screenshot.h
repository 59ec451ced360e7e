#pragma once

#include <memory>
#include <string>

#include "platform/drawing.h"

namespace sevenlock {

/// The game's renderer without a window or a display. Failures throw a `std::runtime_error` that names the
/// file.
class Screenshot {
public:
    /// `assets` is the folder that the drawings' art was read from.
    explicit Screenshot(const std::string& assets);
    ~Screenshot();

    /// Writes a PNG file of 1600 × 960. All drawings must come from one Art.
    void save(const Drawing& drawing, const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sevenlock
