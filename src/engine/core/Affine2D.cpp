/*
 * Builds rotations and translate-rotate-scale transforms, multiplies them and inverts them. The
 * images of the x and y axes are the columns (a, b) and (c, d), which is why TRS can scale a
 * rotation by multiplying each column.
 */
#include "engine/core/Affine2D.h"

#include <cmath>
#include <numbers>

namespace Quorlan::Tapstride::Engine {

Affine2D Affine2D::Rotation(float degrees) {
    // Exact values at the right angles keep rotated layouts free of rounding noise.
    float cosine, sine;
    float turns = degrees / 90.0f;
    if (turns == std::floor(turns)) {
        static constexpr float cosines[] = {1, 0, -1, 0};
        static constexpr float sines[] = {0, 1, 0, -1};
        // The second modulo lifts negative turns into 0..3: -90 degrees gives -1, then 3, so
        // cosine 0 and sine -1.
        int quarter = ((static_cast<int>(turns) % 4) + 4) % 4;
        cosine = cosines[quarter];
        sine = sines[quarter];
    } else {
        double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
        cosine = static_cast<float>(std::cos(radians));
        sine = static_cast<float>(std::sin(radians));
    }
    return {cosine, sine, -sine, cosine, 0, 0};
}

Affine2D Affine2D::TRS(Vector2 translation, float degrees, Vector2 scale) {
    Affine2D r = Rotation(degrees);
    return {r.a * scale.x, r.b * scale.x, r.c * scale.y, r.d * scale.y, translation.x, translation.y};
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    float det = Determinant();
    // Very small scales count as singular too: 0.0000005 on both axes gives 2.5e-13.
    if (std::fabs(det) < 1e-12f) return Identity();
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Carries the old translation through the inverted axes and negates it: scale 2 with tx 6
    // gives r.a 0.5 and tx -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

} // namespace Quorlan::Tapstride::Engine
