#pragma once

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

/// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty). Composes rect transforms from the
/// canvas down to an element.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    /// Counter-clockwise, in degrees (y up).
    static Affine2D Rotation(float degrees);
    /// translate * rotate * scale: how an element's local space maps into its parent's.
    static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale);

    [[nodiscard]] Vector2 TransformPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] Vector2 TransformVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// this * other: applies `other` first.
    [[nodiscard]] Affine2D operator*(const Affine2D& o) const;
    /// The identity when the transform is singular (a zero scale), so callers never divide by zero.
    [[nodiscard]] Affine2D Inverse() const;
    [[nodiscard]] float Determinant() const { return a * d - b * c; }
};

} // namespace Quorlan::Tapstride::Engine
