#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/canvas.h"
#include "platform/desktop/glow_cache.h"
#include "platform/desktop/halved_cache.h"
#include "platform/desktop/lookahead.h"
#include "platform/desktop/picture_cache.h"
#include "platform/desktop/typesetter.h"
#include "platform/stage.h"

namespace sevenlock {

/// Fourteen full screens: a room, its neighbours and most of its close-ups.
inline constexpr std::size_t pictureBudget = 78 * megabyte;
/// Beside them, the small pictures that a level shows here and there: captions, marks, knobs, items.
inline constexpr std::size_t smallPictureBudget = 30 * megabyte;
/// Beside them, their copies at half size and less, for what is drawn small: a close-up growing in from afar
/// leaves two megabytes of them.
inline constexpr std::size_t halvedPictureBudget = 6 * megabyte;

/// Draws Drawings on a canvas, with the stage stretched over all of it. The art must not go while it is in
/// use. A missing or damaged picture or font throws a `std::runtime_error` that names the file.
class Renderer {
public:
    Renderer(Canvas& canvas, const std::string& assets);
    /// With other pictures than those of the assets.
    Renderer(Canvas& canvas, const std::string& assets, ReadPicture read);
    /// With a cache of the caller's, which may have begun to decode before there was a canvas. It must
    /// outlive the renderer.
    Renderer(Canvas& canvas, const std::string& assets, PictureCache& pictures);

    /// What a frame of the drawing needs decoded, for a cache to start on before there is a renderer.
    static std::vector<const Picture*> picturesOf(const Drawing& drawing);

    enum class Outcome : std::uint8_t { unchanged, drawn, heldBack };

    /// Draws what differs from the drawing before, waiting for its pictures. False if nothing differs.
    bool draw(const Drawing& drawing) { return render(drawing, true) == Outcome::drawn; }
    /// Makes the next `draw` start afresh, as when the canvas has lost what it showed.
    void invalidate() { drawnArea_ = {}; }
    /// Decodes pictures ahead of their use, likeliest first.
    void expect(const std::vector<Likely>& pictures) { pictures_.expect(pictures); }
    /// Draws a stage as it stands, and has the pictures that it may show next decoded ahead. If a large
    /// picture is not ready the last frame stays, so that input never waits for a decoder: try again soon.
    Outcome show(const Stage& stage);
    /// What the last frame held back lacked.
    std::vector<LatePicture> late() const { return pictures_.late(); }
    /// Whether `show` drew something small from a larger copy while its own is made: show again soon.
    bool sharpening() const { return !standIns_.empty(); }

private:
    /// A stroke that can be seen, and the pixels of the canvas that it may touch.
    struct Placed {
        Stroke stroke;
        Rect bounds;

        bool operator==(const Placed&) const = default;
    };

    Outcome render(const Drawing& drawing, bool waits);
    Matrix stageToCanvas() const;
    std::vector<Placed> place(const Drawing& drawing);
    Rect changeTo(const std::vector<Placed>& next) const;
    bool hidesAllBelow(const Stroke& stroke) const;
    Sprite spriteOf(const Stroke& stroke);
    /// Draws a picture shown small from a larger copy, rather than wait, unless `waits`. True if it did.
    bool paint(const Stroke& stroke, const Rect& part, bool waits);

    Canvas& canvas_;
    std::unique_ptr<PictureCache> ownPictures_;  ///< Unless the caller has a cache.
    PictureCache& pictures_;
    Lookahead lookahead_;
    GlowCache glows_;
    HalvedCache halves_{halvedPictureBudget};
    Typesetter typesetter_;
    std::vector<Placed> drawn_;
    Rect drawnArea_;
    std::vector<Rect> standIns_;  ///< What was drawn from larger copies, on the canvas.
    std::size_t halvesMade_ = 0;  ///< What the halves had made when the stand-ins were drawn.
    std::vector<const Picture*> shownPictures_;
    int shownWayChanges_ = -1;
};

}  // namespace sevenlock
