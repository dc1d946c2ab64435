#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Config {
class ConVarInteger;
}

namespace Quorlan::Tapstride::Engine {
class GameObject;
class ParticleSystem;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

class MicroShoeEffect;

/// The particle burst at the finger of every tap. One effect object, created with the pool from the
/// template under the main UI canvas, serves every burst: a tap moves it under the finger and emits one
/// particle, so bursts cost no objects. Lives as long as the main sneaker that made it; main thread only.
class MikroShoesPool {
public:
    /// The effect object and its parts.
    struct MicroShoe {
        /// Instantiates the template on the main UI canvas, anchored at its bottom-left corner.
        explicit MicroShoe(const Quorlan::Tapstride::Engine::GameObject& effectTemplate);

        /// Shows a burst at a pointer position: from the gold particle system (on the first child) for a
        /// gold bar, otherwise from the particle system on the object itself.
        void SendObject(Quorlan::Tapstride::Engine::Vector2 pos, bool gold);

        Quorlan::Tapstride::Engine::GameObject* shoe = nullptr;
        Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::GameObject> alive;
        MicroShoeEffect* effect = nullptr;
        Quorlan::Tapstride::Engine::ParticleSystem* particle = nullptr;
        Quorlan::Tapstride::Engine::ParticleSystem* particleGold = nullptr;
        /// "screen_height" and "screen_width": the canvas size the game lays its effects out on.
        Quorlan::Tapstride::Config::ConVarInteger* height = nullptr;
        Quorlan::Tapstride::Config::ConVarInteger* width = nullptr;
    };

    /// Where a burst appears relative to the finger.
    static constexpr Quorlan::Tapstride::Engine::Vector2 BurstOffset{-40, 100};

    /// Keeps the template and creates the effect object now. The two pictures are the editor's choice of
    /// what the template shows; the pool does not use them.
    MikroShoesPool(const Quorlan::Tapstride::Engine::Sprite* ShoeSprite,
                   const Quorlan::Tapstride::Engine::GameObject* effectTemplate,
                   const Quorlan::Tapstride::Engine::Sprite* GoldSprite);

    /// A burst at `pos` (canvas units, as pointer events report them).
    void SendShoe(Quorlan::Tapstride::Engine::Vector2 pos, bool gold);

    [[nodiscard]] const MicroShoe& Shoe() const { return shoe; }

private:
    const Quorlan::Tapstride::Engine::GameObject* effectTemplate;
    MicroShoe shoe;
};
