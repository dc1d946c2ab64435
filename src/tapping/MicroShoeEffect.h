#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "tapping/HideMe.h"

namespace Quorlan::Tapstride::Engine {
class Image;
class Rigidbody2D;
} // namespace Quorlan::Tapstride::Engine

/// The tap-burst object's own motion. Each time it is shown it is thrown once in a random upward direction
/// with a random spin; for one second it grows and then shrinks, fading out over its last half second, and
/// two seconds after it was shown it hides itself and raises Hide. Taps while it is out only move it and
/// emit (see MikroShoesPool). With OnlyDisable set on the template it neither moves nor hides by itself.
///
/// Expects, unless OnlyDisable, a Rigidbody2D on its object and an Image on the first child.
class MicroShoeEffect final : public Quorlan::Tapstride::Engine::ComponentOf<MicroShoeEffect> {
public:
    // Editor field.
    bool OnlyDisable = false;

    /// Raised with the object whenever it is hidden.
    HideMe Hide;

    [[nodiscard]] float SpawnTime() const { return spawnTime; }
    /// Degrees per second of the picture's spin, chosen when shown.
    [[nodiscard]] float ZRotate() const { return z_rotate; }

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    Quorlan::Tapstride::Engine::Vector2 startScale{1, 1};
    float z_rotate = 0;
    float spawnTime = 0;
    Quorlan::Tapstride::Engine::Image* render = nullptr;
    Quorlan::Tapstride::Engine::Rigidbody2D* rigid = nullptr;
};
