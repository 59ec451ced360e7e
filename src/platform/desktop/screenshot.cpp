/*
 * Renders a drawing into memory and writes it out as a PNG.
 */
#include "platform/desktop/screenshot.h"

#include "platform/desktop/renderer.h"
#include "platform/desktop/software_canvas.h"

namespace sevenlock {

// The renderer keeps a reference to the canvas, so the canvas must stay declared first.
struct Screenshot::Parts {
    SoftwareCanvas canvas{1600, 960};
    Renderer renderer;

    explicit Parts(const std::string& assets) : renderer(canvas, assets) {}
};

Screenshot::Screenshot(const std::string& assets) : parts_(std::make_unique<Parts>(assets)) {}

// Defined here because deleting Parts needs its full definition.
Screenshot::~Screenshot() = default;

void Screenshot::save(const Drawing& drawing, const std::string& path) {
    parts_->renderer.draw(drawing);
    savePng(parts_->canvas.image(), path);
}

}  // namespace sevenlock
