/*
 * Float vector arithmetic on plain values, usable in constant expressions except where a length is
 * needed, since that goes through std::sqrt.
 */
#pragma once

#include <cmath>

namespace Quorlan::Tapstride::Engine {

/// A 2-vector of floats: positions, sizes, anchors and scales on the canvas (y up).
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float across, float up) : x(across), y(up) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked; normalized() tests its length before dividing here.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    /// Component-wise product (anchor fractions times a size).
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped: from (0, 0) to (10, 20), 0.5 gives (5, 10) and 1.5 runs on to (15, 30).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

    [[nodiscard]] float magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the root when comparing lengths; the limit must be squared too: (3, 4) gives 25.
    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] Vector2 normalized() const {
        float length = magnitude();
        // Lengths up to 1e-6 give zero, so callers cannot count on a unit vector.
        return length > 1e-6f ? *this / length : zero();
    }
};

// Allows the scalar on the left, which a member operator cannot.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace Quorlan::Tapstride::Engine
