#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Image;
class Rigidbody2D;
} // namespace Quorlan::Tapstride::Engine

/// A spawned sprite that flies off and fades: at start it is thrown once in a random direction with a
/// random spin, turns its picture a few degrees every frame, fades out over its last half second and is
/// destroyed two seconds after it started.
///
/// Expects a Rigidbody2D on its object and an Image on the first child.
class ShoarmaEffect final : public Quorlan::Tapstride::Engine::ComponentOf<ShoarmaEffect> {
public:
    static constexpr float LifeSeconds = 2;

    [[nodiscard]] float SpawnTime() const { return spawnTime; }
    /// Degrees the picture turns each frame, chosen at start.
    [[nodiscard]] float ZRotate() const { return z_rotate; }

protected:
    void Start() override;
    void Update() override;

private:
    Quorlan::Tapstride::Engine::Routine DestroyLater();

    float z_rotate = 0;
    float spawnTime = 0;
    Quorlan::Tapstride::Engine::Image* render = nullptr;
    Quorlan::Tapstride::Engine::Rigidbody2D* rigid = nullptr;
};
