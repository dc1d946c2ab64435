/*
 * Supplies the box for Collider2D as half extents and a centre, so a size of 100 by 40 gives 50 by
 * 20.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {

void BoxCollider2D::size(Vector2 value) {
    sizeValue = value;
    ShapeChanged();
}

Collider2D::BoxShape BoxCollider2D::Shape() const {
    if (sizeValue == Vector2{}) {
        Rect rect = rectTransform().rect();
        return {rect.size() / 2, rect.center() + offset()};
    }
    return {sizeValue / 2, offset()};
}

} // namespace Quorlan::Tapstride::Engine
