/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle. Pointer
 * input becomes a fraction of the track in UpdateDrag, then a value through normalizedValue and
 * Set, which clamps, redraws and notifies. Direction matters only where fractions meet the screen:
 * the stored value is never mirrored.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

namespace Quorlan::Tapstride::Engine {

void Slider::fillRect(RectTransform* value) {
    fill = value;
    UpdateVisuals();
}

void Slider::handleRect(RectTransform* value) {
    handle = value;
    UpdateVisuals();
}

void Slider::direction(Direction value) {
    directionValue = value;
    UpdateVisuals();
}

void Slider::minValue(float value) {
    minimum = value;
    // Brings the value inside the new range, notifying if it moves. Set does not redraw an
    // unchanged value, yet its fraction may differ: 5 goes from 0.5 to 0.25 when 0..10 becomes
    // 0..20, hence the separate UpdateVisuals.
    Set(valueNow, true);
    UpdateVisuals();
}

void Slider::maxValue(float value) {
    maximum = value;
    Set(valueNow, true);
    UpdateVisuals();
}

void Slider::wholeNumbers(bool value) {
    whole = value;
    Set(valueNow, true);
    UpdateVisuals();
}

int Slider::axis() const {
    return directionValue == Direction::LeftToRight || directionValue == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return directionValue == Direction::RightToLeft || directionValue == Direction::TopToBottom;
}

float Slider::ClampValue(float input) const {
    // std::clamp needs its bounds in order, so a range running from 10 down to 0 is sorted first.
    float low = std::min(minimum, maximum);
    float high = std::max(minimum, maximum);
    float clamped = std::clamp(input, low, high);
    return whole ? std::round(clamped) : clamped;
}

float Slider::normalizedValue() const {
    // Guards the division against an empty range. A descending range works, as both differences
    // are negative: 7.5 in 10..0 gives -2.5 / -10 = 0.25.
    if (std::fabs(maximum - minimum) < 1e-6f) return 0;
    return std::clamp((valueNow - minimum) / (maximum - minimum), 0.0f, 1.0f);
}

void Slider::normalizedValue(float fraction) {
    value(minimum + (maximum - minimum) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::Set(float newValue, bool notify) {
    float clamped = ClampValue(newValue);
    // An unchanged value ends here, so a listener that writes the same value back does not set off
    // another event.
    if (clamped == valueNow) return;
    valueNow = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(valueNow);
}

void Slider::UpdateVisuals() {
    int along = axis();
    float fraction = normalizedValue();
    if (fill) {
        Image* fillImage = fill->gameObject().GetComponent<Image>();
        Vector2 low{0, 0};
        Vector2 high{1, 1};
        // A filled image keeps its full-size anchors and shows the fraction itself; otherwise the
        // anchors do the stretching. Right to left at 0.3, the fill spans 0.7 to 1.
        if (fillImage && fillImage->type() == ImageType::Filled) {
            fillImage->fillAmount(fraction);
        } else if (reversed()) {
            AxisOf(low, along) = 1 - fraction;
        } else {
            AxisOf(high, along) = fraction;
        }
        fill->anchorMin(low);
        fill->anchorMax(high);
    }
    if (handle) {
        Vector2 low{0, 0};
        Vector2 high{1, 1};
        // Both anchors meet at the value along the axis, while across it they still span the
        // track.
        AxisOf(low, along) = AxisOf(high, along) = reversed() ? 1 - fraction : fraction;
        handle->anchorMin(low);
        handle->anchorMax(high);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is what holds the handle (or the fill): the value runs along its rect.
    RectTransform* track = handle && handle->parent() ? handle->parent() : (fill ? fill->parent() : nullptr);
    if (!track) track = &rectTransform();
    Rect area = track->rect();
    float length = AxisOf(area.size(), axis());
    if (length <= 0) return;
    Vector2 local = track->InverseTransformPoint(eventData.position) - grabOffset;
    // With a track starting at -100 and 200 long, a local position of 50 gives 150 / 200 = 0.75.
    // Positions beyond the ends stop at 0 or 1.
    float fraction = std::clamp((AxisOf(local, axis()) - AxisOf(area.min(), axis())) / length, 0.0f, 1.0f);
    normalizedValue(reversed() ? 1 - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    grabOffset = {};
    // A press on the handle only records its offset, in track space, and leaves the value alone; a
    // press elsewhere moves the value to the pointer at once.
    if (handle && handle->ContainsWorldPoint(eventData.position) && handle->parent()) {
        RectTransform& track = *handle->parent();
        grabOffset = track.InverseTransformPoint(eventData.position) - track.InverseTransformPoint(handle->position());
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(fill);
    map.Remap(handle);
}

} // namespace Quorlan::Tapstride::Engine
