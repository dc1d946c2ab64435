#include "backends/sdl/DrawListRenderer.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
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

/// Whether the two triangles `indices[0..5]` cover no area at all (a slice of width or height zero, as
/// a sliced image with an empty border makes): they draw nothing however they are drawn.
bool CoversNothing(const SDL_Vertex* vertices, const std::uint32_t* indices) {
    auto area = [&](const std::uint32_t* corner) {
        const SDL_FPoint& a = vertices[corner[0]].position;
        const SDL_FPoint& b = vertices[corner[1]].position;
        const SDL_FPoint& c = vertices[corner[2]].position;
        return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    };
    constexpr float NoArea = 1e-4f; // square pixels
    return area(indices) <= NoArea && area(indices + 3) <= NoArea;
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

DrawListRenderer::DrawListRenderer(SDL_Renderer& renderer, SpriteSurfaceCache& spriteCache, FontLibrary& fonts,
                                   std::uint32_t settleAfterMilliseconds)
    : target(&renderer), sprites(&spriteCache), textCache(renderer, fonts), textures(TextureByteBudget),
      settleMilliseconds(settleAfterMilliseconds) {
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    blitRectangles = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void DrawListRenderer::FollowScale(float scale) {
    const std::uint64_t now = SDL_GetTicks64();
    if (scale != viewportScale) {
        viewportScale = scale;
        viewportScaleSince = now;
    }
    if (scale == rasterScale) return;
    if (rasterScale != 0 && now - viewportScaleSince < settleMilliseconds) return;
    // Rasters of another scale would only be drawn stretched: let them all go rather than keep every
    // size the window has passed through.
    const bool hadRasters = rasterScale != 0;
    textures.Clear();
    textCache.Clear();
    rasterScale = scale;
#ifdef __GLIBC__
    // Screen-sized rasters freed at once leave the heap holding their pages; hand them back, or every
    // size the window has been leaves its mark on the resident memory.
    if (hadRasters) malloc_trim(0);
#endif
}

void DrawListRenderer::Draw(const Engine::DrawList& list, const Engine::CanvasScaling& viewport,
                            const SDL_Rect* only) {
    FollowScale(viewport.scale);
    drawOnly = only != nullptr ? std::optional<SDL_Rect>(*only) : std::nullopt;
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    if (drawOnly) {
        // SDL_RenderClear ignores the clip; an unblended fill of the rectangle is the same clear.
        SDL_RenderSetClipRect(target, &*drawOnly);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(target, &*drawOnly);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderSetClipRect(target, nullptr);
        SDL_RenderClear(target);
    }
    for (const Engine::DrawCommand& command : list) {
        if (command.kind == Engine::DrawCommand::Kind::Geometry) {
            DrawGeometry(command.geometry, viewport);
        } else {
            DrawText(command.text, viewport);
        }
    }
    drawOnly.reset();
    SDL_RenderSetClipRect(target, nullptr);
}

std::optional<SDL_Rect> DrawListRenderer::Bounds(const Engine::DrawCommand& command,
                                                 const Engine::CanvasScaling& viewport) {
    float left = 0, top = 0, right = 0, bottom = 0;
    if (command.kind == Engine::DrawCommand::Kind::Geometry) {
        const Engine::Geometry& g = command.geometry;
        if (g.vertices.empty()) return SDL_Rect{0, 0, 0, 0};
        SDL_FPoint first = ToWindow(viewport, g.vertices[0].position);
        left = right = first.x;
        top = bottom = first.y;
        for (const Engine::Vertex& v : g.vertices) {
            SDL_FPoint p = ToWindow(viewport, v.position);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    } else {
        const Engine::TextLine& line = command.text;
        if (line.text.empty() || line.scale == 0) return SDL_Rect{0, 0, 0, 0};
        if (line.rotation != 0 || rasterScale == 0) return std::nullopt;
        int rasterSize = RasterSize(static_cast<float>(line.pixelSize), rasterScale);
        int outline = line.outlineWidth > 0 ? RasterSize(line.outlineWidth, rasterScale) : 0;
        const TextRaster* raster = textCache.Get(line.font, rasterSize, outline, line.text);
        if (raster == nullptr) return SDL_Rect{0, 0, 0, 0};
        const float pixels = static_cast<float>(line.pixelSize) / static_cast<float>(rasterSize) * line.scale *
                             viewport.scale;
        SDL_FPoint corner = ToWindow(viewport, line.position);
        const auto o = static_cast<float>(raster->outlineWidth);
        left = corner.x - o * pixels;
        top = corner.y - o * pixels;
        right = corner.x + (static_cast<float>(raster->width) + o) * pixels;
        bottom = corner.y + (static_cast<float>(raster->height) + o) * pixels;
    }
    // A pixel more on every side: rounding to whole pixels and linear filtering reach that far.
    SDL_Rect box{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1, 0, 0};
    box.w = static_cast<int>(std::ceil(right)) + 1 - box.x;
    box.h = static_cast<int>(std::ceil(bottom)) + 1 - box.y;
    return box;
}

std::optional<SDL_Rect> DrawListRenderer::ChangedArea(const Engine::DrawList& before, const Engine::DrawList& after,
                                                      const Engine::CanvasScaling& viewport) {
    if (before.size() != after.size() || viewport.scale != rasterScale) return std::nullopt;
    SDL_Rect changed{0, 0, 0, 0};
    auto add = [&](const SDL_Rect& box) {
        if (box.w <= 0 || box.h <= 0) return;
        if (SDL_RectEmpty(&changed)) {
            changed = box;
        } else {
            SDL_UnionRect(&changed, &box, &changed);
        }
    };
    for (std::size_t i = 0; i < after.size(); ++i) {
        const Engine::DrawCommand& a = before[i];
        const Engine::DrawCommand& b = after[i];
        const bool same = a.kind == b.kind && (a.kind == Engine::DrawCommand::Kind::Geometry ? a.geometry == b.geometry
                                                                                           : a.text == b.text);
        if (same) continue;
        std::optional<SDL_Rect> old = Bounds(a, viewport);
        std::optional<SDL_Rect> now = Bounds(b, viewport);
        if (!old || !now) return std::nullopt;
        add(*old);
        add(*now);
    }
    return changed;
}

bool DrawListRenderer::Prepare(const Engine::DrawList& list, double seconds) {
    if (rasterScale == 0) return false; // the scale is known from the first Draw on
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const auto budget = static_cast<std::uint64_t>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    for (const Engine::DrawCommand& command : list) {
        if (SDL_GetPerformanceCounter() - start > budget) return false;
        if (command.kind == Engine::DrawCommand::Kind::Geometry) {
            if (!command.geometry.texture.empty()) TextureFor(AtWindowScale(command.geometry.texture, rasterScale));
        } else if (const Engine::TextLine& line = command.text; !line.text.empty()) {
            int outline = line.outlineWidth > 0 ? RasterSize(line.outlineWidth, rasterScale) : 0;
            (void)textCache.Get(line.font, RasterSize(static_cast<float>(line.pixelSize), rasterScale), outline,
                                line.text);
        }
    }
    return true;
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
    // The texture holds its own copy of the pixels.
    auto bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    sprites->Release(key);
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
    if (drawOnly && !SDL_IntersectRect(&rect, &*drawOnly, &rect)) return false;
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
        texture = TextureFor(AtWindowScale(geometry.texture, rasterScale));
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
        if (CoversNothing(vertices.data(), indices + i)) continue;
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
    int rasterSize = RasterSize(static_cast<float>(line.pixelSize), rasterScale);
    int outline = line.outlineWidth > 0 ? RasterSize(line.outlineWidth, rasterScale) : 0;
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
