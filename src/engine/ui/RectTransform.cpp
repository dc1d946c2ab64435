/*
 * Computes an element's rectangle, position and matrices from its anchors, pivot, offsets, scale
 * and rotation. Nothing derived is stored: sizes come from rect(), which asks the parent for its
 * own rect up to the root, and canvas-space values come from walking the same chain of parents. A
 * change to a parent therefore shows in the next read of a child, at a cost that grows with depth.
 * Setters for derived values work backwards into anchoredPosition and sizeDelta, so they depend on
 * the parent's size at the time of the call.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/EngineContext.h"
#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Engine {

namespace {
// Held by the current EngineContext, so the size belongs to that context and not to the process.
struct RootCanvas {
    Vector2 size{640, 960};
};
} // namespace

Vector2 RectTransform::rootSize() {
    return EngineContext::Current().Get<RootCanvas>().size;
}
void RectTransform::rootSize(Vector2 size) {
    EngineContext::Current().Get<RootCanvas>().size = size;
}

RectTransform* RectTransform::parent() const {
    GameObject* parentObject = owner->parent();
    return parentObject ? &parentObject->rectTransform() : nullptr;
}

// Copies the layout values but not owner, so the object keeps its own place in the hierarchy.
void RectTransform::CopyValuesFrom(const RectTransform& other) {
    anchorMinValue = other.anchorMinValue;
    anchorMaxValue = other.anchorMaxValue;
    pivotValue = other.pivotValue;
    anchoredPositionValue = other.anchoredPositionValue;
    sizeDeltaValue = other.sizeDeltaValue;
    localScaleValue = other.localScaleValue;
    localRotationValue = other.localRotationValue;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPositionValue - Vector2::Scale(sizeDeltaValue, pivotValue);
}

// The size shrinks by what the corner moves, and the pivot shifts by the share that holds the
// opposite corner still. With size 100, pivot 0.5 and position 0, moving offsetMin from -50 to -30
// gives size 80 and position 10, and offsetMax stays 50.
void RectTransform::offsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDeltaValue -= offset;
    anchoredPositionValue += Vector2::Scale(offset, Vector2::one() - pivotValue);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPositionValue + Vector2::Scale(sizeDeltaValue, Vector2::one() - pivotValue);
}

void RectTransform::offsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDeltaValue += offset;
    anchoredPositionValue += Vector2::Scale(offset, pivotValue);
}

Rect RectTransform::parentRect() const {
    if (RectTransform* p = parent()) return p->rect();
    const Vector2 root = rootSize();
    return {0, 0, root.x, root.y};
}

// Anchors that coincide make the span zero, so sizeDelta is the whole size; anchors at 0 and 1 in
// a parent 640 wide with a sizeDelta of -40 give 600.
Rect RectTransform::rect() const {
    Vector2 parentSize = parentRect().size();
    Vector2 size = Vector2::Scale(parentSize, anchorMaxValue - anchorMinValue) + sizeDeltaValue;
    return {-pivotValue.x * size.x, -pivotValue.y * size.y, size.x, size.y};
}

// With a centred anchor on the default canvas, an anchoredPosition of (10, 0) gives (330, 480).
Vector2 RectTransform::localPosition() const {
    Rect p = parentRect();
    // The point between the anchors that the pivot names; anchoredPosition is measured from it.
    Vector2 anchorReference = anchorMinValue + Vector2::Scale(anchorMaxValue - anchorMinValue, pivotValue);
    return p.position() + Vector2::Scale(p.size(), anchorReference) + anchoredPositionValue;
}

// Moves by the difference, which leaves the anchors and the size as they are.
void RectTransform::localPosition(Vector2 value) {
    anchoredPositionValue += value - localPosition();
}

Affine2D RectTransform::localToParentMatrix() const {
    return Affine2D::TRS(localPosition(), localRotationValue, localScaleValue);
}

Affine2D RectTransform::localToWorldMatrix() const {
    Affine2D matrix = localToParentMatrix();
    // Each parent's matrix goes on the left, so a point passes through the element's own transform
    // first and the root's last.
    for (const RectTransform* p = parent(); p; p = p->parent())
        matrix = p->localToParentMatrix() * matrix;
    return matrix;
}

void RectTransform::GetWorldCorners(std::array<Vector2, 4>& corners) const {
    Rect r = rect();
    Affine2D matrix = localToWorldMatrix();
    corners[0] = matrix.TransformPoint({r.xMin(), r.yMin()});
    corners[1] = matrix.TransformPoint({r.xMin(), r.yMax()});
    corners[2] = matrix.TransformPoint({r.xMax(), r.yMax()});
    corners[3] = matrix.TransformPoint({r.xMax(), r.yMin()});
}

std::array<Vector2, 4> RectTransform::worldCorners() const {
    std::array<Vector2, 4> corners;
    GetWorldCorners(corners);
    return corners;
}

Rect RectTransform::worldRect() const {
    auto corners = worldCorners();
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return Rect::MinMax(min, max);
}

// Takes the point back into the element's own space, so a rotated element is tested by its real
// shape and not by the wider bounds of worldRect().
bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Affine2D matrix = localToWorldMatrix();
    if (std::fabs(matrix.Determinant()) < 1e-12f) return false; // scaled to nothing: nothing to hit
    return rect().Contains(matrix.Inverse().TransformPoint(world));
}

Vector2 RectTransform::position() const {
    Affine2D parentMatrix = parent() ? parent()->localToWorldMatrix() : Affine2D::Identity();
    return parentMatrix.TransformPoint(localPosition());
}

void RectTransform::position(Vector2 world) {
    Affine2D parentMatrix = parent() ? parent()->localToWorldMatrix() : Affine2D::Identity();
    localPosition(parentMatrix.Inverse().TransformPoint(world));
}

Vector2 RectTransform::lossyScale() const {
    Vector2 scale = localScaleValue;
    for (const RectTransform* p = parent(); p; p = p->parent())
        scale = Vector2::Scale(scale, p->localScaleValue);
    return scale;
}

float RectTransform::worldRotation() const {
    float degrees = localRotationValue;
    for (const RectTransform* p = parent(); p; p = p->parent())
        degrees += p->localRotationValue;
    return degrees;
}

// Stretched anchors already supply part of the size, so only the rest is stored: 600 across a 640
// span stores -40.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 parentSize = parentRect().size();
    float anchorSpan = i == 0 ? (anchorMaxValue.x - anchorMinValue.x) * parentSize.x
                              : (anchorMaxValue.y - anchorMinValue.y) * parentSize.y;
    (i == 0 ? sizeDeltaValue.x : sizeDeltaValue.y) = size - anchorSpan;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromEnd ? 1.0f : 0.0f;
    float& anchorMinAxis = horizontal ? anchorMinValue.x : anchorMinValue.y;
    float& anchorMaxAxis = horizontal ? anchorMaxValue.x : anchorMaxValue.y;
    float& sizeAxis = horizontal ? sizeDeltaValue.x : sizeDeltaValue.y;
    float& positionAxis = horizontal ? anchoredPositionValue.x : anchoredPositionValue.y;
    float pivotAxis = horizontal ? pivotValue.x : pivotValue.y;
    anchorMinAxis = anchor;
    anchorMaxAxis = anchor;
    sizeAxis = size;
    // The position is that of the pivot, not the edge. For the right edge with inset 20, size 100
    // and pivot 0.5 it is -70, which puts the element's right side 20 inside the parent.
    positionAxis = fromEnd ? -inset - size * (1 - pivotAxis) : inset + size * pivotAxis;
}

void RectTransform::SetParent(RectTransform* newParent, bool worldPositionStays) {
    if (!worldPositionStays) {
        owner->SetParent(newParent ? &newParent->gameObject() : nullptr);
        return;
    }
    // These must be read before the object is reparented, because they are computed through the
    // old chain of parents.
    Vector2 worldPosition = position();
    Vector2 worldScale = lossyScale();
    float worldDegrees = worldRotation();
    owner->SetParent(newParent ? &newParent->gameObject() : nullptr);
    Vector2 parentScale = newParent ? newParent->lossyScale() : Vector2::one();
    float parentDegrees = newParent ? newParent->worldRotation() : 0.0f;
    // A parent scale of zero cannot be divided out, so the world scale is then kept as the local
    // one.
    localScaleValue = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
    localRotationValue = worldDegrees - parentDegrees;
    // Comes last because it converts the point through the new parent's matrix.
    position(worldPosition);
}

} // namespace Quorlan::Tapstride::Engine
