#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "backends/sdl/AxisAlignedQuad.h"
#include "backends/sdl/LruCache.h"
#include "backends/sdl/SdlHandles.h"
#include "backends/sdl/TextTextureCache.h"
#include "engine/backend/DrawList.h"
#include "engine/backend/TextureKey.h"
#include "engine/core/Rect.h"
#include "engine/ui/CanvasScaling.h"

namespace Quorlan::Tapstride::Backends::Sdl {

class FontLibrary;
class SpriteSurfaceCache;

/// Draws DrawLists on one SDL_Renderer: the window's, or the software one of screenshots.
///
/// Canvas units are mapped to the target's pixels by the UI's canvas scaling (which flips y); the
/// bars around the canvas are black. Textures and rasterised text belong to the renderer, so each
/// DrawListRenderer keeps its own, made from surfaces and fonts shared by every renderer.
/// A sprite that cannot be loaded is drawn magenta, so it shows on screen and in screenshots.
class DrawListRenderer {
public:
    static constexpr SDL_Color PlaceholderColor{255, 0, 255, 255};
    /// Sprite textures kept per renderer, in bytes of pixels: a few screens' worth at a HiDPI scale.
    static constexpr std::size_t TextureByteBudget = 64u << 20;

    /// `settleAfterMilliseconds`: how long a new canvas scale must hold before sprites and text are
    /// rasterised again at it; meanwhile the textures of the old scale are drawn stretched, so a window
    /// being resized by hand does not rasterise every sprite at every size it passes through. 0 adopts
    /// a new scale at once.
    DrawListRenderer(SDL_Renderer& renderer, SpriteSurfaceCache& spriteCache, FontLibrary& fonts,
                     std::uint32_t settleAfterMilliseconds = 0);

    /// Clears the target and draws the list over it; the caller presents or reads the pixels. With
    /// `only`, clears and draws that pixel rectangle alone and leaves the rest of the target as it was.
    void Draw(const Engine::DrawList& list, const Engine::CanvasScaling& viewport, const SDL_Rect* only = nullptr);

    /// The pixels in which `after` differs from `before` as drawn at `viewport` (empty when nowhere);
    /// nothing when that cannot be told (the lists differ in length, a text is rotated), so all of it.
    [[nodiscard]] std::optional<SDL_Rect> ChangedArea(const Engine::DrawList& before, const Engine::DrawList& after,
                                                      const Engine::CanvasScaling& viewport);

    /// Makes the textures and text rasters `list` will need, without drawing, until `seconds` have been
    /// spent; true when everything it needs is ready.
    bool Prepare(const Engine::DrawList& list, double seconds);

    /// Drawing at a scale other than the one its rasters are made at: a later Draw of the same list
    /// will look sharper, so it is worth drawing again.
    [[nodiscard]] bool settling() const { return rasterScale != viewportScale; }
    [[nodiscard]] std::size_t textureBytes() const { return textures.cost(); }

    [[nodiscard]] const TextTextureCache& texts() const { return textCache; }
    [[nodiscard]] SDL_Renderer& renderer() const { return *target; }

private:
    /// Follows the viewport's scale, dropping every texture and text raster when it adopts a new one.
    void FollowScale(float scale);
    SDL_Texture* TextureFor(const Engine::TextureKey& key);
    void DrawGeometry(const Engine::Geometry& geometry, const Engine::CanvasScaling& viewport);
    void DrawText(const Engine::TextLine& line, const Engine::CanvasScaling& viewport);
    /// Applies the clip; false when it leaves nothing visible (SDL treats an empty clip as none).
    bool ApplyClip(const std::optional<Engine::Rect>& clip, const Engine::CanvasScaling& viewport);
    /// The pixels a command may touch; nothing when unknown.
    std::optional<SDL_Rect> Bounds(const Engine::DrawCommand& command, const Engine::CanvasScaling& viewport);
    /// Draws the triangles as rectangle blits when every pair of them is an upright rectangle; false
    /// (nothing drawn) otherwise.
    bool DrawAsBlits(SDL_Texture* texture, const std::uint32_t* indices, std::size_t count);
    /// `uv` in texture fractions from the top-left; a null texture fills with the colour.
    void Blit(SDL_Texture* texture, const SDL_FRect& window, const SDL_FRect& uv, SDL_Color color, int textureWidth,
              int textureHeight);
    /// A textured rectangle given by its canvas top-left corner and its canvas-space edge vectors.
    void DrawQuad(SDL_Texture* texture, Engine::Vector2 topLeft, Engine::Vector2 across, Engine::Vector2 down,
                  SDL_Color color, const Engine::CanvasScaling& viewport);

    SDL_Renderer* target;
    SpriteSurfaceCache* sprites;
    TextTextureCache textCache;
    LruCache<Engine::TextureKey, TexturePtr, Engine::TextureKeyHash> textures;
    std::vector<SDL_Vertex> vertices; // reused every command, so steady frames do not allocate
    std::vector<AxisAlignedQuad> quads;
    // SDL's software renderer fills triangles pixel by pixel but blits rectangles fast, so there
    // upright rectangles are drawn as blits; GPUs draw triangles as they come, at sub-pixel positions.
    bool blitRectangles = false;
    bool reportedBadGeometry = false;
    std::uint32_t settleMilliseconds;
    std::optional<SDL_Rect> drawOnly; // the rectangle a partial Draw keeps to
    float rasterScale = 0;   // the scale textures and text are rasterised at; 0 before the first Draw
    float viewportScale = 0; // the scale the last Draw mapped the canvas at
    std::uint64_t viewportScaleSince = 0;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
