#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Easing.h"

namespace Quorlan::Tapstride::Engine {

/// What a track animates on its target object.
enum class AnimatedProperty {
    LocalScale,       // RectTransform localScale: x, y, z
    AnchoredPosition, // RectTransform anchoredPosition: x, y
    SizeDelta,        // RectTransform sizeDelta: x, y
    LocalRotation,    // RectTransform localRotation about z, degrees
    Color,            // the object's coloured graphic (Image or Text): r, g, b, a
    Alpha,            // only the alpha of that colour
    CanvasGroupAlpha, // the object's CanvasGroup alpha
    Active,           // SetActive of the object: 1 active, 0 inactive; never interpolated
};

/// "localScale", "anchoredPosition", "sizeDelta", "localRotation", "color", "alpha", "canvasGroupAlpha",
/// "active".
[[nodiscard]] std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name);

/// Up to four numbers: enough for every property above.
using AnimationValue = std::array<float, 4>;

struct AnimationKey {
    float time = 0;
    AnimationValue value{};
    /// How the value travels to the next key.
    Ease ease = Ease::Linear;
};

/// One property of one object over time.
struct AnimationTrack {
    /// The target relative to the animator's object, as GameObject::Find takes it; empty for the object itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalScale;
    /// Sorted by time.
    std::vector<AnimationKey> keys;

    /// The value at `time`: the first key's before it, the last key's after it, eased in between.
    /// Active tracks hold each key's value until the next key.
    [[nodiscard]] AnimationValue Sample(float time) const;
    [[nodiscard]] float EndTime() const { return keys.empty() ? 0.0F : keys.back().time; }
};

} // namespace Quorlan::Tapstride::Engine
