/*
 * Keeps colours in two forms: float channels for tinting and blending, and bytes for vertices. The
 * float operations don't clamp, so intermediate results may leave 0..1; Color32::From brings them
 * back into range.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace Quorlan::Tapstride::Engine {

/// A linear RGBA colour with channels in 0..1, as editors and tuning files give them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromRgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // t is not clamped: going from 0 to 1 with t = 1.5 gives 1.5.
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

/// An 8-bit-per-channel colour, the form vertices carry down to the device.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;

    static constexpr Color32 From(const Color& c) {
        // Clamping comes first because casting a float outside the byte's range is undefined.
        // Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128, while 1 becomes 255.5 and
        // truncates to 255.
        auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
};

} // namespace Quorlan::Tapstride::Engine
