#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace Quorlan::Tapstride::Engine {

class RectTransform;

/// A value between minValue and maxValue set by pressing or dragging along the slider. The fill rect
/// stretches from the start to the value (or, when it carries a filled Image, its fill amount follows)
/// and the handle sits at the value.
class Slider final : public ComponentOf<Slider, Selectable>, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    [[nodiscard]] RectTransform* fillRect() const { return fill; }
    void fillRect(RectTransform* value);
    [[nodiscard]] RectTransform* handleRect() const { return handle; }
    void handleRect(RectTransform* value);
    [[nodiscard]] Direction direction() const { return directionValue; }
    void direction(Direction value);
    [[nodiscard]] float minValue() const { return minimum; }
    void minValue(float value);
    [[nodiscard]] float maxValue() const { return maximum; }
    void maxValue(float value);
    [[nodiscard]] bool wholeNumbers() const { return whole; }
    void wholeNumbers(bool value);

    [[nodiscard]] float value() const { return valueNow; }
    /// Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
    void value(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    /// The value as 0..1 of the range.
    [[nodiscard]] float normalizedValue() const;
    void normalizedValue(float fraction);

    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnEnable() override;

private:
    void Set(float newValue, bool notify);
    [[nodiscard]] float ClampValue(float input) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    [[nodiscard]] int axis() const;
    [[nodiscard]] bool reversed() const;

    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    Direction directionValue = Direction::LeftToRight;
    float minimum = 0;
    float maximum = 1;
    bool whole = false;
    float valueNow = 0;
    /// Where on the handle the press landed, so grabbing the handle does not make it jump.
    Vector2 grabOffset;
};

} // namespace Quorlan::Tapstride::Engine
