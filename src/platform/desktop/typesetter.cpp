#include "platform/desktop/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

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

/// Whether each table that the font's directory lists lies within the file: one cut short loses the last.
bool wholeFont(const std::string& bytes) {
    const auto number = [&](std::size_t at, int size) {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return value;
    };
    constexpr std::size_t directory = 12;
    constexpr std::size_t record = 16;
    if (bytes.size() < directory) return false;
    const std::size_t tables = number(4, 2);
    if (bytes.size() < directory + tables * record) return false;
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t at = directory + table * record;
        if (number(at + 8, 4) + number(at + 12, 4) > bytes.size()) return false;
    }
    return true;
}

/// Whether every character that the game may draw has ink: the figures of the clock and the score, the
/// letters typed, the texts of the dialogs. A font cut short opens, but draws some of them blank.
bool drawsEveryCharacter(TTF_Font* face) {
    for (Uint32 character = '!'; character <= '~'; ++character) {
        if (TTF_GlyphIsProvided32(face, character) == 0) return false;
        const OwnedSurface glyph(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
        if (!glyph || glyph->format->BytesPerPixel != 4) return false;
        const auto* pixels = static_cast<const std::uint8_t*>(glyph->pixels);
        bool ink = false;
        for (int y = 0; y < glyph->h && !ink; ++y) {
            const auto* row =
                reinterpret_cast<const Pixel*>(pixels + static_cast<std::ptrdiff_t>(y) * glyph->pitch);
            ink = std::any_of(row, row + glyph->w, [](Pixel pixel) { return pixel >> 24 != 0; });
        }
        if (!ink) return false;
    }
    return true;
}

}  // namespace

struct Typesetter::Font {
    /// The whole file. A face opened from the file itself reads it again whenever it changes size, as a line
    /// of another size is set: the clock's, each second.
    std::string bytes;
    Owned<TTF_Font, TTF_CloseFont> face;  ///< After the bytes that it reads, so that it goes first.

    Font() { TTF_Init(); }
    ~Font() {
        face.reset();
        TTF_Quit();
    }
};

Typesetter::Typesetter(const std::string& fontFile) : font_(std::make_unique<Font>()) {
    std::ifstream file(fontFile, std::ios::binary);
    font_->bytes.assign(std::istreambuf_iterator<char>(file), {});
    // Checked whole at the start, as the pictures are, rather than found blank in the middle of a level.
    if (wholeFont(font_->bytes)) {
        font_->face.reset(TTF_OpenFontRW(
            SDL_RWFromConstMem(font_->bytes.data(), static_cast<int>(font_->bytes.size())), SDL_TRUE, 16));
    }
    if (!font_->face || !drawsEveryCharacter(font_->face.get()))
        throw std::runtime_error("The game's font is missing or damaged: " + fontFile);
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
