/*
 * Draws images as textured triangles through an SDL renderer. `makeGpuCanvas` gives a canvas only
 * if the renderer can be made, supports the blending needed and is not an emulation that nobody
 * asked for. An image becomes a texture when it is first drawn, and later draws take it from a
 * cache for as long as it stays there. Every frame is drawn whole, since `begin` reports the full
 * area as changed.
 */
#include "platform/desktop/gpu_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/desktop/lru_cache.h"
#include "platform/desktop/sdl_support.h"

namespace sevenlock {
namespace {

using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The colours are already multiplied by their alpha, so the source counts in full. Half
// transparent white is stored as 128 and gives 128 over black; ordinary alpha blending would
// multiply again and give 64.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Without a card, OpenGL may be emulated. That draws whole frames on every core, and holds every picture
/// twice.
bool emulated() {
    constexpr unsigned rendererName = 0x1F01;  // GL_RENDERER
    // Needs the renderer to exist already, since making an OpenGL one also makes its context
    // current. Without a context the renderer uses some other interface, and there is no name to
    // ask for.
    if (SDL_GL_GetCurrentContext() == nullptr) return false;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString != nullptr ? getString(rendererName) : nullptr;
    return name != nullptr &&
           (std::string_view(name).starts_with("llvmpipe") || std::string_view(name).starts_with("softpipe"));
}

class GpuCanvas final : public Canvas {
public:
    explicit GpuCanvas(OwnedRenderer renderer) : renderer_(std::move(renderer)) {}

    Rect area() const override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        return {0, 0, 1.0 * width, 1.0 * height};
    }

    /// Nothing of the last frame is left in the back buffer.
    Rect begin(const Rect& /*changed*/) override {
        textures_.beginRound();
        return area();
    }

    void clear(const Rect& /*part*/) override {
        // Clearing ignores the clip rectangle, so the one left by the last draw does not matter.
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
    }

    void draw(const SharedImage& image, const Matrix& matrix, double alpha, const Rect& clip) override {
        // The level goes into all four channels, because a premultiplied colour has to fade along
        // with its alpha. An alpha of 0.5 gives 128.
        const auto level = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
        const auto corner = [&](float u, float v) {
            const Point at = matrix * Point{1.0 * u * image->width(), 1.0 * v * image->height()};
            return SDL_Vertex{
                {static_cast<float>(at.x), static_cast<float>(at.y)}, {level, level, level, level}, {u, v}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        // Both triangles share the diagonal from the first corner to the third. Unlike a plain
        // copy of a rectangle, they can follow any slant or turn in the matrix.
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        const SDL_Rect scissors = toSdl(clip);
        SDL_RenderSetClipRect(renderer_.get(), &scissors);
        SDL_RenderGeometry(renderer_.get(), textureOf(image), corners.data(), corners.size(),
                           triangles.data(), triangles.size());
    }

    void present() override { SDL_RenderPresent(renderer_.get()); }

private:
    /// A weak pointer neither keeps the pixels nor can be mistaken for a later image at the same address.
    struct Key {
        std::weak_ptr<const Image> image;

        // Compares owners, not addresses, so a key keeps its place in the order even after its
        // image is gone.
        bool operator<(const Key& other) const { return image.owner_before(other.image); }
    };

    SDL_Texture* textureOf(const SharedImage& image) {
        if (const OwnedTexture* texture = textures_.find({image})) return texture->get();
        OwnedTexture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, image->width(), image->height()));
        // The upload takes all rows in one go from the first, at four bytes a pixel with no gaps
        // between them. If it fails, the texture is released as the exception leaves.
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, image->row(0), image->width() * 4) < 0) {
            throw sdlError("the graphics card refuses a picture");
        }
        SDL_SetTextureBlendMode(texture.get(), premultipliedBlending());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return textures_.insert({image}, std::move(texture), image->bytes()).get();
    }

    // Declared before the textures, so that it is destroyed after them: SDL frees a renderer's
    // remaining textures with it, and they would otherwise be freed twice.
    OwnedRenderer renderer_;
    LruCache<Key, OwnedTexture> textures_{32 * megabyte};
};

}  // namespace

std::unique_ptr<Canvas> makeGpuCanvas(SDL_Window* window) {
    // Whoever names a driver in the environment gets it, emulated or not.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen != nullptr && std::string_view(chosen) == "software") return nullptr;
    // Has to come before the renderer is made, which is when SDL reads it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    OwnedRenderer renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Setting the blend mode here also tests it: SDL refuses a custom mode that the driver cannot
    // do, and the canvas is then given up before anything is drawn.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlending()) < 0) return nullptr;
    if (chosen == nullptr && emulated()) return nullptr;
    return std::make_unique<GpuCanvas>(std::move(renderer));
}

}  // namespace sevenlock
