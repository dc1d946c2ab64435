/*
 * Scrolls a content rect inside a view by changing the content's anchoredPosition. Drags and the
 * wheel set the position directly, while ApplyLayout carries the motion on between them: it
 * springs back, glides, clamps, measures the drag's velocity and raises onValueChanged. Bounds
 * gives both rects in the view's space, and CalculateOffset turns them into the correction that
 * brings the content back to the edge, which the drag, wheel and layout steps share. ApplyLayout
 * measures movement against the position it stored on its previous run, so it has to see each
 * frame's final position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

namespace Quorlan::Tapstride::Engine {

namespace {
// How far an elastic view gives way when pulled `overStretching` past its edge.
float RubberDelta(float overStretching, float viewSize) {
    // Grows ever more slowly and stays below viewSize, with the sign of the pull. A pull of 100 on
    // a view of 200 gives about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
} // namespace

RectTransform& ScrollRect::View() const {
    return viewportRect ? *viewportRect : rectTransform();
}

void ScrollRect::Bounds(Rect& viewBounds, Rect& contentBounds) const {
    const RectTransform& view = View();
    viewBounds = view.rect();
    if (!contentRect) {
        contentBounds = viewBounds;
        return;
    }
    std::array<Vector2, 4> corners = contentRect->worldCorners();
    Vector2 low = view.InverseTransformPoint(corners[0]);
    Vector2 high = low;
    for (Vector2 corner : corners) {
        Vector2 local = view.InverseTransformPoint(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    Vector2 size = high - low;
    Vector2 center = (low + high) * 0.5f;
    Vector2 pivot = contentRect->pivot();
    // Content smaller than the view is widened to the view's size about its pivot, so
    // CalculateOffset does not push it to the far edge. With a view of 400, content of 300 and
    // pivot 1, the centre moves down 50 and the top edge stays where it was.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = AxisOf(viewBounds.size(), axis) - AxisOf(size, axis);
        if (excess > 0) {
            AxisOf(center, axis) -= excess * (AxisOf(pivot, axis) - 0.5f);
            AxisOf(size, axis) = AxisOf(viewBounds.size(), axis);
        }
    }
    contentBounds = Rect::MinMax(center - size * 0.5f, center + size * 0.5f);
}

// Answers for the content as if it had already moved by delta. If its low edge would stand 20
// inside the view's low edge the result is -20; a high edge 20 short of the view's gives 20. Axes
// that do not scroll stay at zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement == MovementType::Unrestricted) return offset;
    Rect view, content;
    Bounds(view, content);
    const std::array<bool, 2> moves{horizontalValue, verticalValue};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[static_cast<std::size_t>(axis)]) continue;
        float low = AxisOf(content.min(), axis) + AxisOf(delta, axis);
        float high = AxisOf(content.max(), axis) + AxisOf(delta, axis);
        float minOffset = AxisOf(view.min(), axis) - low;
        float maxOffset = AxisOf(view.max(), axis) - high;
        if (minOffset < -0.001f) {
            AxisOf(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            AxisOf(offset, axis) = maxOffset;
        }
    }
    return offset;
}

// An axis that does not scroll keeps its current value, whatever the caller computed for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!contentRect) return;
    Vector2 current = contentRect->anchoredPosition();
    if (!horizontalValue) position.x = current.x;
    if (!verticalValue) position.y = current.y;
    if (position == current) return;
    contentRect->anchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !contentRect) return;
    velocityValue = {};
    // From where the finger went down: the content follows it exactly, the drag threshold included.
    pointerStart = View().InverseTransformPoint(eventData.pressPosition);
    contentStart = contentRect->anchoredPosition();
    dragging = true;
}

// Works from where the drag began rather than adding up steps, so the content returns with the
// finger after a pull past the edge. The offset first puts the content at the edge, then an
// elastic view gives back the softened part: 100 too far in a view of 200 shows as about 43.
void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging || eventData.button != InputButton::Left || !contentRect) return;
    Vector2 pointerDelta = View().InverseTransformPoint(eventData.position) - pointerStart;
    Vector2 position = contentStart + pointerDelta;
    Vector2 offset = CalculateOffset(position - contentRect->anchoredPosition());
    position += offset;
    if (movement == MovementType::Elastic) {
        Rect view, content;
        Bounds(view, content);
        for (int axis = 0; axis < 2; ++axis) {
            if (AxisOf(offset, axis) != 0)
                AxisOf(position, axis) -= RubberDelta(AxisOf(offset, axis), AxisOf(view.size(), axis));
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!contentRect || dragging) return;
    Vector2 notches = eventData.scrollDelta;
    // A view that scrolls only sideways takes the vertical wheel instead; a notch up moves the
    // content right.
    if (!verticalValue && horizontalValue && notches.x == 0) notches = {-notches.y, 0};
    // Up on the wheel shows what lies above: the content moves down.
    Vector2 step{horizontalValue ? -notches.x * sensitivity : 0, verticalValue ? notches.y * -sensitivity : 0};
    if (step.x == 0 && step.y == 0) return;
    Vector2 position = contentRect->anchoredPosition() + step;
    if (movement != MovementType::Unrestricted) position += CalculateOffset(position - contentRect->anchoredPosition());
    velocityValue = {};
    SetContentAnchoredPosition(position);
    eventData.Use();
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    dragging = false;
}

// Runs on unscaled time. With no time passed, neither the spring nor the glide moves and no
// velocity is measured.
void ScrollRect::ApplyLayout() {
    if (!contentRect) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    Vector2 position = contentRect->anchoredPosition();
    if (!dragging && (offset != Vector2{} || velocityValue != Vector2{}) && dt > 0) {
        for (int axis = 0; axis < 2; ++axis) {
            float& velocity = AxisOf(velocityValue, axis);
            if (movement == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                // Springs back, most of the way within `elasticity` seconds.
                float pull = 1 - std::exp(-dt * 3 / std::max(elasticityValue, 0.001f));
                float step = AxisOf(offset, axis) * pull;
                // An exponential approach never quite arrives, so the last half unit is covered in
                // one step.
                if (std::fabs(AxisOf(offset, axis) - step) < 0.5f) step = AxisOf(offset, axis);
                AxisOf(position, axis) += step;
                velocity = 0;
            } else if (inertiaValue) {
                // deceleration is the share of velocity kept after one second, whatever the frame
                // rate: 0.25 leaves half after half a second.
                velocity *= std::pow(deceleration, dt);
                if (std::fabs(velocity) < 1) velocity = 0;
                AxisOf(position, axis) += velocity * dt;
            } else {
                velocity = 0;
            }
        }
    }
    if (movement == MovementType::Clamped) position += CalculateOffset(position - contentRect->anchoredPosition());
    // OnDrag has already moved the content, so the distance since the last run gives the finger's
    // speed. Blending it in over several frames keeps one uneven frame from deciding the glide
    // after release.
    if (dragging && inertiaValue && dt > 0 && hasPrevious) {
        Vector2 frameVelocity = (contentRect->anchoredPosition() - previousPosition) / dt;
        velocityValue = Vector2::Lerp(velocityValue, frameVelocity, std::min(1.0f, dt * 10));
    }
    SetContentAnchoredPosition(position);

    Vector2 now = contentRect->anchoredPosition();
    // Comparing with the last run also reports moves made elsewhere, such as by
    // SetNormalizedPosition. The first run only records the position.
    if (hasPrevious && now != previousPosition) onValueChanged.Invoke(normalizedPosition());
    previousPosition = now;
    hasPrevious = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    Rect view, content;
    Bounds(view, content);
    float hidden = content.width - view.width;
    if (hidden <= 0.001f) return view.xMin() > content.xMin() ? 1.0f : 0.0f;
    // Content 1000 wide in a view of 400 hides 600; with 150 of it past the left edge the result
    // is 0.25.
    return (view.xMin() - content.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect view, content;
    Bounds(view, content);
    float hidden = content.height - view.height;
    if (hidden <= 0.001f) return view.yMin() > content.yMin() ? 1.0f : 0.0f;
    // With y up, 0 shows the bottom of the content and 1 the top.
    return (view.yMin() - content.yMin()) / hidden;
}

// Writes the position directly, so it also works on an axis that does not scroll, and a value
// outside 0 to 1 goes past the edge.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!contentRect) return;
    Rect view, content;
    Bounds(view, content);
    float hidden = AxisOf(content.size(), axis) - AxisOf(view.size(), axis);
    float wantedMin = AxisOf(view.min(), axis) - value * hidden;
    Vector2 position = contentRect->anchoredPosition();
    float shift = wantedMin - AxisOf(content.min(), axis);
    // A shift this small counts as already there and leaves a running glide alone; a real move
    // stops it on both axes.
    if (std::fabs(shift) < 0.01f) return;
    AxisOf(position, axis) += shift;
    contentRect->anchoredPosition(position);
    velocityValue = {};
}

void ScrollRect::RemapReferences(const ReferenceMap& map) {
    map.Remap(contentRect);
    map.Remap(viewportRect);
}

} // namespace Quorlan::Tapstride::Engine
