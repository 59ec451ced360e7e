#include "bake/render.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "bake/bitmap.h"
#include "platform/art_format.h"

namespace sevenlock::bake {
namespace {

constexpr int solidAlpha = 128;
/// The longest side, in pixels, of the rough drawing that shows how far filters spread the ink.
constexpr double probeSide = 256;
/// Filters see nothing beyond the canvas, so a cut picture is drawn with this many pixels to spare.
constexpr int filterMargin = 32;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// The fonts behind librsvg's text are not safe to use from several threads at once: a clean bake has failed
/// with a FreeType error, and has hung for good. So text is laid out and drawn by one thread at a time.
std::unique_lock<std::mutex> lockForText(const std::string& markup) {
    static std::mutex text;
    if (markup.find("<text") == std::string::npos) return {};
    return std::unique_lock(text);
}

void throwIfSet(GError* error) {
    if (!error) return;
    const std::string message(trimmed(error->message));
    g_error_free(error);
    throw Mistake("cannot be drawn: " + message);
}

Handle load(const std::string& markup, const Rect& area) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox=")" + printed(area.x) +
        ' ' + printed(area.y) + ' ' + printed(area.width) + ' ' + printed(area.height) +
        R"("><g id="piece">)" + markup + "</g></svg>";
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    throwIfSet(error);
    return handle;
}

Bitmap draw(const std::string& markup, const Rect& area, int width, int height) {
    const auto lock = lockForText(markup);
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(load(markup, area).get(), bitmap.pen().get(), &viewport, &error);
    throwIfSet(error);
    return bitmap;
}

bool uses(const std::string& markup, const std::string& attribute) {
    return markup.find(' ' + attribute + "=\"") != std::string::npos;
}

Rect grown(const Rect& rect, double x, double y) {
    return {rect.x - x, rect.y - y, rect.width + 2 * x, rect.height + 2 * y};
}

/// From the pixels of a bitmap to the area that it shows.
Matrix pixelsTo(const Rect& area, int width, int height) {
    return {area.width / width, 0, 0, area.height / height, area.x, area.y};
}

/// Around the shapes and their strokes, whatever filters, masks and clip paths make of them.
Rect outlineOf(const std::string& markup) {
    const auto lock = lockForText(markup);
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(load(markup, {0, 0, 1, 1}).get(), "#piece", &viewport, &ink, nullptr,
                                       &error);
    throwIfSet(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

Rect probe(const std::string& markup, const Rect& area) {
    const double resolution = std::min(1.0, probeSide / std::max(area.width, area.height));
    const Bitmap rough = draw(markup, area, static_cast<int>(std::ceil(area.width * resolution)),
                              static_cast<int>(std::ceil(area.height * resolution)));
    const Rect ink = rough.boundsOf(1);
    return ink.empty() ? ink : pixelsTo(area, rough.width, rough.height) * grown(ink, 2, 2);
}

HitMask maskOf(const Bitmap& bitmap, double pixelsPerCell) {
    HitMask mask{.columns = static_cast<int>(std::ceil(bitmap.width / pixelsPerCell)),
                 .rows = static_cast<int>(std::ceil(bitmap.height / pixelsPerCell))};
    mask.bits.resize((static_cast<std::size_t>(mask.columns) * mask.rows + 7) / 8);
    std::size_t cell = 0;
    for (int row = 0; row < mask.rows; ++row) {
        const int y = (2 * row + 1) * bitmap.height / (2 * mask.rows);
        for (int column = 0; column < mask.columns; ++column, ++cell) {
            const int x = (2 * column + 1) * bitmap.width / (2 * mask.columns);
            if (bitmap.alphaAt(x, y) >= solidAlpha) mask.bits[cell / 8] |= 1U << (cell % 8);
        }
    }
    return mask;
}

}  // namespace

Rect measureInk(const std::string& markup) {
    const Rect outline = outlineOf(markup);
    const bool trimmedByClip = uses(markup, "clip-path") || uses(markup, "mask");
    if (outline.empty() || (!trimmedByClip && !uses(markup, "filter"))) return outline;
    const double reach = 60 + std::max(outline.width, outline.height) / 4;
    const Rect seen = probe(markup, grown(outline, reach, reach));
    // The probe may miss a hairline, which the outline never does.
    return trimmedByClip && !seen.empty() ? seen : seen.united(outline);
}

Rendering render(const std::string& markup, const Canvas& canvas) {
    const int margin = canvas.cut && uses(markup, "filter") ? filterMargin : 0;
    const Matrix toArea = pixelsTo(canvas.area, canvas.width, canvas.height);
    const Rect wanted{1.0 * margin, 1.0 * margin, 1.0 * canvas.width, 1.0 * canvas.height};
    Bitmap bitmap = draw(markup, grown(canvas.area, margin * toArea.a, margin * toArea.d),
                         canvas.width + 2 * margin, canvas.height + 2 * margin)
                        .part(wanted);
    const Rect ink = bitmap.boundsOf(1);
    if (ink.empty()) return {};

    // One clear pixel all round keeps the edges smooth when the picture is turned.
    const Rect kept = grown(ink, 1, 1).intersection(bitmap.whole());
    const Rect solid = bitmap.boundsOf(solidAlpha);
    bitmap = bitmap.part(kept);
    Rendering result{
        .picture = {
            .pixelWidth = bitmap.width,
            .pixelHeight = bitmap.height,
            .opaque = std::ranges::all_of(bitmap.pixels, [](auto pixel) { return pixel >> 24 == 0xff; }),
            .area = toArea * kept,
            .solidArea = solid.empty() ? solid : toArea * solid,
            .mask = maskOf(bitmap, canvas.pixelsPerCell),
        }};
    result.webp = encodeWebp(std::move(bitmap));
    result.picture.file = std::string(picturesFolder) + '/' + hashOf(result.webp) + ".webp";
    return result;
}

}  // namespace sevenlock::bake

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig keeps its tables as offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif
