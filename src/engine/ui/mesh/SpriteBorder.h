#pragma once

namespace Quorlan::Tapstride::Engine {

/// The edges of a nine-slice picture that keep their size when it is stretched, in the picture's own
/// units (its natural size).
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    [[nodiscard]] bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

} // namespace Quorlan::Tapstride::Engine
