#pragma once

#include <cstdint>
#include <optional>

#include <SDL2/SDL_render.h>

namespace Quorlan::Tapstride::Backends::Sdl {

/// Two triangles that together cover an upright rectangle in one colour, with the texture mapped
/// straight onto it: what simple, sliced and tiled images are made of.
struct AxisAlignedQuad {
    SDL_FRect window;  // in target pixels
    SDL_FRect texture; // texture coordinates, 0..1 from the top-left; width and height positive
    SDL_Color color;
};

/// Reads the two triangles `indices[0..2]` and `indices[3..5]` (into `vertices`, already in target
/// pixels) as one upright rectangle; empty when they are anything else (rotated, skewed, mirrored,
/// several colours, or triangles that do not share a diagonal). Such rectangles can be copied as
/// blits, which SDL's software renderer does many times faster than it fills triangles.
std::optional<AxisAlignedQuad> ReadAxisAlignedQuad(const SDL_Vertex* vertices, const std::uint32_t* indices);

} // namespace Quorlan::Tapstride::Backends::Sdl
