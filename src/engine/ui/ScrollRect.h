#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/layout/LayoutController.h"

namespace Quorlan::Tapstride::Engine {

class RectTransform;

/// A scroll view: dragging moves `content` inside `viewport` (this object's rect unless set) along the
/// enabled axes. Clamped keeps the content covering the view; Elastic lets it overshoot while dragged
/// and springs it back; with inertia the content glides on after a flick. The viewport should carry a
/// RectMask2D or Mask, which clips drawing and pointer hits to it.
class ScrollRect final : public ComponentOf<ScrollRect, LayoutController>,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// Canvas units the content moves for one notch of the mouse wheel.
    [[nodiscard]] float scrollSensitivity() const { return sensitivity; }
    void scrollSensitivity(float value) { sensitivity = value; }

    [[nodiscard]] RectTransform* content() const { return contentRect; }
    void content(RectTransform* value) { contentRect = value; }
    [[nodiscard]] RectTransform* viewport() const { return viewportRect; }
    void viewport(RectTransform* value) { viewportRect = value; }
    [[nodiscard]] bool horizontal() const { return horizontalValue; }
    void horizontal(bool value) { horizontalValue = value; }
    [[nodiscard]] bool vertical() const { return verticalValue; }
    void vertical(bool value) { verticalValue = value; }
    [[nodiscard]] MovementType movementType() const { return movement; }
    void movementType(MovementType value) { movement = value; }
    /// Seconds an elastic overshoot takes to settle.
    [[nodiscard]] float elasticity() const { return elasticityValue; }
    void elasticity(float value) { elasticityValue = value; }
    [[nodiscard]] bool inertia() const { return inertiaValue; }
    void inertia(bool value) { inertiaValue = value; }
    /// Fraction of the glide speed kept after one second.
    [[nodiscard]] float decelerationRate() const { return deceleration; }
    void decelerationRate(float value) { deceleration = value; }
    [[nodiscard]] Vector2 velocity() const { return velocityValue; }
    void velocity(Vector2 value) { velocityValue = value; }

    /// 0 at the left, 1 at the right.
    [[nodiscard]] float horizontalNormalizedPosition() const;
    void horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    /// 1 at the top, 0 at the bottom.
    [[nodiscard]] float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    [[nodiscard]] Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }

    /// Raised with the normalized position whenever the content moved.
    UIEvent<Vector2> onValueChanged;

    void StopMovement() { velocityValue = {}; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    /// The wheel moves the content (up shows what is above), never past its edges; a view that only
    /// scrolls sideways takes the wheel's up and down as left and right.
    void OnScroll(PointerEventData& eventData) override;

    [[nodiscard]] Stage layoutStage() const override { return Stage::Settle; }
    /// Once per frame after the groups: glides, springs back or clamps the content.
    void ApplyLayout() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    [[nodiscard]] RectTransform& View() const;
    /// The content's rect and the view's rect, both in the view's own space; content smaller than the
    /// view is treated as filling it, so it rests where its pivot puts it.
    void Bounds(Rect& viewBounds, Rect& contentBounds) const;
    /// How far the content must move (after moving it by `delta`) to cover the view again.
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);

    RectTransform* contentRect = nullptr;
    RectTransform* viewportRect = nullptr;
    bool horizontalValue = true;
    bool verticalValue = true;
    MovementType movement = MovementType::Elastic;
    float elasticityValue = 0.1f;
    bool inertiaValue = true;
    float deceleration = 0.135f;

    Vector2 velocityValue;
    float sensitivity = 60;
    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    Vector2 previousPosition;
    bool hasPrevious = false;
};

} // namespace Quorlan::Tapstride::Engine
