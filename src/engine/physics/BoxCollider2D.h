#pragma once

#include "engine/physics/Collider2D.h"

namespace Quorlan::Tapstride::Engine {

/// A rectangle collider. A size of (0, 0) (the default) fits the object's rect, following it when the
/// rect changes; any other size is used as given, in the object's own units.
class BoxCollider2D final : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    BoxCollider2D() = default;

    [[nodiscard]] Vector2 size() const { return sizeValue; }
    void size(Vector2 value);

protected:
    [[nodiscard]] BoxShape Shape() const override;

private:
    Vector2 sizeValue;
};

} // namespace Quorlan::Tapstride::Engine
