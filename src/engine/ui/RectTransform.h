#pragma once

#include <array>

#include "engine/core/Affine2D.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

class GameObject;

/// Where a GameObject sits on the canvas. Every object has one (GameObject::rectTransform()).
///
/// Coordinates are canvas units, y up, origin at the bottom-left of the canvas (640 x 960 by default).
/// The element's edges are `offset + anchor x parent size`: anchorMin/anchorMax are fractions of the
/// parent's rect, offsetMin/offsetMax the distances of the element's corners from those anchors.
/// anchoredPosition is the pivot's distance from the anchor reference point (the point between the
/// anchors given by the pivot), sizeDelta the element's size minus the anchors' span. A root object's
/// parent rect is the whole canvas.
class RectTransform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return *owner; }
    /// The parent object's rect transform; null for a root.
    [[nodiscard]] RectTransform* parent() const;

    [[nodiscard]] Vector2 anchorMin() const { return anchorMinValue; }
    void anchorMin(Vector2 value) { anchorMinValue = value; }
    [[nodiscard]] Vector2 anchorMax() const { return anchorMaxValue; }
    void anchorMax(Vector2 value) { anchorMaxValue = value; }
    [[nodiscard]] Vector2 pivot() const { return pivotValue; }
    /// Changes the pivot only: the rect moves around the new pivot (as an editor field would).
    void pivot(Vector2 value) { pivotValue = value; }
    [[nodiscard]] Vector2 anchoredPosition() const { return anchoredPositionValue; }
    void anchoredPosition(Vector2 value) { anchoredPositionValue = value; }
    [[nodiscard]] Vector2 sizeDelta() const { return sizeDeltaValue; }
    void sizeDelta(Vector2 value) { sizeDeltaValue = value; }
    [[nodiscard]] Vector2 localScale() const { return localScaleValue; }
    void localScale(Vector2 value) { localScaleValue = value; }
    /// Degrees about z, counter-clockwise.
    [[nodiscard]] float localRotation() const { return localRotationValue; }
    void localRotation(float degrees) { localRotationValue = degrees; }

    /// Lower-left corner's offset from anchorMin; setting it keeps the upper-right corner in place.
    [[nodiscard]] Vector2 offsetMin() const;
    void offsetMin(Vector2 value);
    /// Upper-right corner's offset from anchorMax; setting it keeps the lower-left corner in place.
    [[nodiscard]] Vector2 offsetMax() const;
    void offsetMax(Vector2 value);

    /// The element's rectangle in its own space (origin at the pivot, before scale and rotation).
    [[nodiscard]] Rect rect() const;
    /// The parent's rect in the parent's own space, or the canvas for a root.
    [[nodiscard]] Rect parentRect() const;
    /// The pivot in the parent's space.
    [[nodiscard]] Vector2 localPosition() const;
    void localPosition(Vector2 value);

    /// Own space to the parent's space, and to the canvas.
    [[nodiscard]] Affine2D localToParentMatrix() const;
    [[nodiscard]] Affine2D localToWorldMatrix() const;
    [[nodiscard]] Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    [[nodiscard]] Vector2 TransformPoint(Vector2 local) const { return localToWorldMatrix().TransformPoint(local); }
    [[nodiscard]] Vector2 InverseTransformPoint(Vector2 world) const {
        return worldToLocalMatrix().TransformPoint(world);
    }

    /// Canvas-space corners in the order bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<Vector2, 4>& corners) const;
    [[nodiscard]] std::array<Vector2, 4> worldCorners() const;
    /// The canvas-space bounds of the corners (the rect itself when nothing is rotated).
    [[nodiscard]] Rect worldRect() const;
    /// True when the canvas point falls inside the (possibly rotated) rect.
    [[nodiscard]] bool ContainsWorldPoint(Vector2 world) const;

    /// The pivot in canvas space; setting it moves the element there (physics and effects use this).
    [[nodiscard]] Vector2 position() const;
    void position(Vector2 world);
    /// Scale relative to the canvas (product of the chain's local scales).
    [[nodiscard]] Vector2 lossyScale() const;
    /// Rotation relative to the canvas (sum of the chain's local rotations), degrees.
    [[nodiscard]] float worldRotation() const;

    /// Sets the size along an axis, keeping the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the element to one parent edge, `inset` away from it, with this size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Reparents the object (GameObject::SetParent), keeping its canvas position, rotation and scale
    /// when worldPositionStays, or its local values otherwise. The object becomes the last child.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);

    /// The size of the space root objects lay out in: the reference canvas.
    [[nodiscard]] static Vector2 rootSize();
    static void rootSize(Vector2 size);

private:
    friend class GameObject;
    explicit RectTransform(GameObject& ownerObject) : owner(&ownerObject) {}
    void CopyValuesFrom(const RectTransform& other);

    GameObject* owner;
    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 pivotValue{0.5f, 0.5f};
    Vector2 anchoredPositionValue{0, 0};
    Vector2 sizeDeltaValue{100, 100};
    Vector2 localScaleValue{1, 1};
    float localRotationValue = 0;
};

} // namespace Quorlan::Tapstride::Engine
