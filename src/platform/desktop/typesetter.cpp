#include "platform/desktop/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/sdl_support.h"

namespace sevenlock {
namespace {

constexpr double largestPixelSize = 512;

/// More than any field has room for. The limit keeps an endless text from making an endless image.
constexpr std::size_t mostBytes = 256;

std::string endOf(const std::string& text) {
    std::size_t start = text.size() - std::min(text.size(), mostBytes);
    while (start < text.size() && (text[start] & 0xC0) == 0x80) ++start;
    return text.substr(start);
}

int widthBeforeOrigin(Align align, int width) {
    return align == Align::left ? 0 : align == Align::centre ? width / 2 : width;
}

/// Paints the last `width` columns of the glyphs at the image's left.
void paintEnd(Image& image, const SDL_Surface& glyphs, int width, std::uint32_t colour) {
    for (int y = 0; y < std::min(glyphs.h, image.height()); ++y) {
        const Pixel* end = static_cast<const Pixel*>(glyphs.pixels) + y * glyphs.pitch / 4 + glyphs.w;
        std::transform(end - width, end, image.row(y),
                       [colour](Pixel glyph) { return premultiplied(colour, glyph >> 24); });
    }
}

}  // namespace

struct Typesetter::Font {
    Owned<TTF_Font, TTF_CloseFont> face;

    Font() { TTF_Init(); }
    ~Font() {
        face.reset();
        TTF_Quit();
    }
};

Typesetter::Typesetter(const std::string& fontFile) : font_(std::make_unique<Font>()) {
    font_->face.reset(TTF_OpenFont(fontFile.c_str(), 16));
    if (!font_->face) throw sdlError("cannot read the font " + fontFile);
    // Full hinting would make a line's width depend on the size of the window.
    TTF_SetFontHinting(font_->face.get(), TTF_HINTING_LIGHT);
}

Typesetter::~Typesetter() = default;

Sprite Typesetter::get(const DrawnText& text, double scale) {
    const double exactSize = text.field->size * scale;
    const double size = std::clamp(exactSize, 1.0, largestPixelSize);
    const int pixelSize = static_cast<int>(std::lround(size));
    const std::tuple key{text.text, text.field, text.caret, pixelSize};
    const Sprite* line = lines_.find(key);
    if (line == nullptr) {
        const Sprite made = set(text, pixelSize);
        line = &lines_.insert(key, made, made.image->bytes());
    }
    const double unit = text.field->size / size;
    return {line->image, Matrix{.a = unit, .d = unit} * line->area};
}

Sprite Typesetter::set(const DrawnText& text, int pixelSize) {
    const TextField& field = *text.field;
    TTF_Font* face = font_->face.get();
    TTF_SetFontSize(face, pixelSize);
    // Null for a text without width.
    const OwnedSurface glyphs(TTF_RenderUTF8_Blended(face, endOf(text.text).c_str(), {255, 255, 255, 255}));

    const int caretWidth = std::max(1, pixelSize / 12);
    int width = glyphs ? glyphs->w : 0;
    if (field.width > 0) {
        const int room = static_cast<int>(field.width * pixelSize / field.size) - 2 * caretWidth;
        width = std::min(width, std::max(room, 0));
    }

    Image image(width + 2 * caretWidth, std::max(1, TTF_FontHeight(face)));
    if (glyphs) paintEnd(image, *glyphs, width, field.colour);
    if (text.caret) {
        for (int y = image.height() / 10; y < image.height() * 19 / 20; ++y) {
            std::fill_n(image.row(y) + width + caretWidth, caretWidth, premultiplied(field.colour, 255));
        }
    }
    const Rect area{-1.0 * widthBeforeOrigin(field.align, width), -1.0 * TTF_FontAscent(face),
                    1.0 * image.width(), 1.0 * image.height()};
    return {std::make_shared<const Image>(std::move(image)), area};
}

}  // namespace sevenlock
