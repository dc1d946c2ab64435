#include "backends/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "backends/sdl/SpriteSurfaceCache.h"
#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {

SDL_Color ToSdl(const Engine::Color32& color) {
    return {color.r, color.g, color.b, color.a};
}

SDL_Color ToSdl(const Engine::Color& color) {
    return ToSdl(Engine::Color32::From(color));
}

SDL_FPoint ToWindow(const Engine::CanvasScaling& viewport, Engine::Vector2 canvas) {
    Engine::Vector2 point = viewport.CanvasToWindow(canvas);
    return {point.x, point.y};
}

/// The rasterised size for text drawn at `pixelSize` canvas units: crisp at the window's scale.
int RasterSize(float canvasUnits, float scale) {
    return std::max(1, static_cast<int>(std::lround(canvasUnits * scale)));
}

/// Texture keys name sizes in reference pixels; a window drawn at another scale rasterises at its own size.
Engine::TextureKey AtWindowScale(const Engine::TextureKey& key, float scale) {
    if (scale == 1.0f) return key;
    Engine::TextureKey scaled = key;
    scaled.width = RasterSize(static_cast<float>(key.width), scale);
    scaled.height = RasterSize(static_cast<float>(key.height), scale);
    return scaled;
}

} // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer& renderer, SpriteSurfaceCache& sprites, FontLibrary& fonts)
    : target(&renderer), sprites(&sprites), textCache(renderer, fonts), textures(TextureByteBudget) {
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    blitRectangles = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void DrawListRenderer::Draw(const Engine::DrawList& list, const Engine::CanvasScaling& viewport) {
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    SDL_RenderClear(target);
    for (const Engine::DrawCommand& command : list) {
        if (command.kind == Engine::DrawCommand::Kind::Geometry) {
            DrawGeometry(command.geometry, viewport);
        } else {
            DrawText(command.text, viewport);
        }
    }
    SDL_RenderSetClipRect(target, nullptr);
}

SDL_Texture* DrawListRenderer::TextureFor(const Engine::TextureKey& key) {
    if (TexturePtr* cached = textures.Find(key)) {
        return cached->get();
    }
    SDL_Surface* surface = sprites->Get(key);
    if (surface == nullptr) {
        // Remembered as "no texture", so a missing sprite is not looked up again every frame.
        textures.Insert(key, nullptr);
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(target, surface));
    if (!texture) {
        Engine::Log::Error("Cannot make a texture for sprite \"" + key.sprite + "\": " + SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    auto bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    return textures.Insert(key, std::move(texture), bytes).get();
}

bool DrawListRenderer::ApplyClip(const std::optional<Engine::Rect>& clip, const Engine::CanvasScaling& viewport) {
    // Nothing is drawn outside the canvas: in a window of another shape the bars beside (or above and below)
    // it stay black, whatever reaches past its edges.
    constexpr Engine::Rect canvas{0, 0, Engine::CanvasScaling::ReferenceResolution.x,
                                  Engine::CanvasScaling::ReferenceResolution.y};
    if (clip && !clip->Overlaps(canvas)) {
        return false;
    }
    const Engine::Rect area = clip ? clip->Intersection(canvas) : canvas;
    SDL_FPoint topLeft = ToWindow(viewport, {area.xMin(), area.yMax()});
    SDL_FPoint bottomRight = ToWindow(viewport, {area.xMax(), area.yMin()});
    // Whole pixels that the clip covers at least half of, so neighbouring clips neither gap nor overlap.
    int left = static_cast<int>(std::lround(topLeft.x));
    int top = static_cast<int>(std::lround(topLeft.y));
    int right = static_cast<int>(std::lround(bottomRight.x));
    int bottom = static_cast<int>(std::lround(bottomRight.y));
    if (right <= left || bottom <= top) {
        return false;
    }
    SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(target, &rect);
    return true;
}

void DrawListRenderer::DrawGeometry(const Engine::Geometry& geometry, const Engine::CanvasScaling& viewport) {
    if (geometry.vertices.empty() || geometry.indices.size() < 3 || !ApplyClip(geometry.clip, viewport)) {
        return;
    }
    SDL_Texture* texture = nullptr;
    bool placeholder = false;
    if (!geometry.texture.empty()) {
        texture = TextureFor(AtWindowScale(geometry.texture, viewport.scale));
        placeholder = texture == nullptr;
    }

    vertices.resize(geometry.vertices.size());
    for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
        const Engine::Vertex& from = geometry.vertices[i];
        SDL_Vertex& to = vertices[i];
        to.position = ToWindow(viewport, from.position);
        to.color = ToSdl(from.color);
        if (placeholder) {
            to.color = {PlaceholderColor.r, PlaceholderColor.g, PlaceholderColor.b, from.color.a};
        }
        // The engine counts v from the picture's bottom edge; SDL, like the picture in memory, from its top.
        to.tex_coord = {from.uv.x, 1.0f - from.uv.y};
    }

    std::size_t indexCount = geometry.indices.size() - geometry.indices.size() % 3;
    if (blitRectangles && DrawAsBlits(texture, geometry.indices.data(), indexCount)) {
        return;
    }
    int drawn = SDL_RenderGeometryRaw(target, texture, &vertices[0].position.x, sizeof(SDL_Vertex), &vertices[0].color,
                                      sizeof(SDL_Vertex), &vertices[0].tex_coord.x, sizeof(SDL_Vertex),
                                      static_cast<int>(vertices.size()), geometry.indices.data(),
                                      static_cast<int>(indexCount), sizeof(std::uint32_t));
    if (drawn != 0 && !reportedBadGeometry) {
        reportedBadGeometry = true;
        Engine::Log::Error(std::string("Cannot draw geometry (further failures are not reported): ") + SDL_GetError());
    }
}

bool DrawListRenderer::DrawAsBlits(SDL_Texture* texture, const std::uint32_t* indices, std::size_t count) {
    if (count % 6 != 0) {
        return false;
    }
    if (std::any_of(indices, indices + count, [&](std::uint32_t index) { return index >= vertices.size(); })) {
        return false; // let SDL refuse (and report) the broken list
    }
    int textureWidth = 0, textureHeight = 0;
    if (texture != nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    }
    // Read every rectangle before drawing any, so a command is drawn one way or the other, never half.
    quads.clear();
    for (std::size_t i = 0; i < count; i += 6) {
        std::optional<AxisAlignedQuad> quad = ReadAxisAlignedQuad(vertices.data(), indices + i);
        bool textureShows = texture == nullptr || (quad && quad->texture.w * static_cast<float>(textureWidth) >= 1 &&
                                                   quad->texture.h * static_cast<float>(textureHeight) >= 1);
        if (!quad || !textureShows) {
            return false;
        }
        quads.push_back(*quad);
    }
    for (const AxisAlignedQuad& quad : quads) {
        Blit(texture, quad.window, quad.texture, quad.color, textureWidth, textureHeight);
    }
    return true;
}

void DrawListRenderer::Blit(SDL_Texture* texture, const SDL_FRect& window, const SDL_FRect& uv, SDL_Color color,
                            int textureWidth, int textureHeight) {
    // Whole pixels, so the slices of a sliced image meet without gaps or double-blended seams.
    float left = std::round(window.x), top = std::round(window.y);
    float right = std::round(window.x + window.w), bottom = std::round(window.y + window.h);
    if (right <= left || bottom <= top) {
        return;
    }
    SDL_FRect destination{left, top, right - left, bottom - top};
    if (texture == nullptr) {
        // A large opaque fill (a background) is much faster unblended. Small ones are not: SDL fills
        // with streaming stores, slower than blending for a few rows. Opaque blending gives the same pixels.
        constexpr float LargeFillPixels = 256 * 256;
        bool opaque = color.a == 255 && destination.w * destination.h >= LargeFillPixels;
        if (opaque) {
            SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        }
        SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(target, &destination);
        if (opaque) {
            SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    auto pixel = [](float fraction, int size) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(size)));
    };
    int srcLeft = pixel(uv.x, textureWidth), srcTop = pixel(uv.y, textureHeight);
    SDL_Rect source{srcLeft, srcTop, std::max(1, pixel(uv.x + uv.w, textureWidth) - srcLeft),
                    std::max(1, pixel(uv.y + uv.h, textureHeight) - srcTop)};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(target, texture, &source, &destination);
}

void DrawListRenderer::DrawQuad(SDL_Texture* texture, Engine::Vector2 topLeft, Engine::Vector2 across,
                                Engine::Vector2 down, SDL_Color color, const Engine::CanvasScaling& viewport) {
    SDL_FPoint corner = ToWindow(viewport, topLeft);
    SDL_FPoint opposite = ToWindow(viewport, topLeft + across + down);
    if (blitRectangles && across.y == 0 && down.x == 0 && opposite.x > corner.x && opposite.y > corner.y) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        Blit(texture, {corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y}, {0, 0, 1, 1}, color, width,
             height);
        return;
    }
    SDL_Vertex quad[4] = {
        {corner, color, {0, 0}},
        {ToWindow(viewport, topLeft + across), color, {1, 0}},
        {opposite, color, {1, 1}},
        {ToWindow(viewport, topLeft + down), color, {0, 1}},
    };
    static constexpr int Corners[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(target, texture, quad, 4, Corners, 6);
}

void DrawListRenderer::DrawText(const Engine::TextLine& line, const Engine::CanvasScaling& viewport) {
    bool invisible = line.color.a <= 0 && (line.outlineWidth <= 0 || line.outlineColor.a <= 0);
    if (line.text.empty() || invisible || line.scale == 0 || !ApplyClip(line.clip, viewport)) {
        return;
    }
    int rasterSize = RasterSize(static_cast<float>(line.pixelSize), viewport.scale);
    int outline = line.outlineWidth > 0 ? RasterSize(line.outlineWidth, viewport.scale) : 0;
    const TextRaster* raster = textCache.Get(line.font, rasterSize, outline, line.text);
    if (raster == nullptr) {
        return;
    }

    // Canvas units per raster pixel, with the line's scale; then the raster's axes rotated
    // counter-clockwise (canvas y up) and pointing right and down the line.
    float unit = static_cast<float>(line.pixelSize) / static_cast<float>(rasterSize) * line.scale;
    float radians = line.rotation * std::numbers::pi_v<float> / 180.0f;
    Engine::Vector2 right{std::cos(radians) * unit, std::sin(radians) * unit};
    Engine::Vector2 down{std::sin(radians) * unit, -std::cos(radians) * unit};

    if (raster->outline && line.outlineColor.a > 0) {
        int w = 0, h = 0;
        SDL_QueryTexture(raster->outline.get(), nullptr, nullptr, &w, &h);
        auto o = static_cast<float>(raster->outlineWidth);
        Engine::Vector2 corner = line.position - right * o - down * o;
        DrawQuad(raster->outline.get(), corner, right * static_cast<float>(w), down * static_cast<float>(h),
                 ToSdl(line.outlineColor), viewport);
    }
    DrawQuad(raster->fill.get(), line.position, right * static_cast<float>(raster->width),
             down * static_cast<float>(raster->height), ToSdl(line.color), viewport);
}

} // namespace Quorlan::Tapstride::Backends::Sdl
