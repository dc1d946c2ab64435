#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Engine {
class AudioSource;
}

namespace Quorlan::Tapstride::Helpers::Audio {

/// The sounds of play: a counted tap on the sneaker ("total_click" rises), a purchase (cash spent:
/// "total_spend" rises) and a level-up ("player_lvl" rises) each play their source. Each source follows
/// "sound_enabled" through its own AudioSourceController, so a muted one stays silent. Sources are editor
/// fields, set before the object becomes active; any may be left null.
class GameSounds final : public Engine::ComponentOf<GameSounds> {
public:
    Engine::AudioSource* Tap = nullptr;
    Engine::AudioSource* Purchase = nullptr;
    Engine::AudioSource* LevelUp = nullptr;

    /// Plays `source` once if it is there and switched on; several may sound at once.
    static void PlayOnce(Engine::AudioSource* source);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::ObjectRef<Engine::AudioSource> tap;
    Engine::ObjectRef<Engine::AudioSource> purchase;
    Engine::ObjectRef<Engine::AudioSource> levelUp;
    Engine::Subscription clicks;
    Engine::Subscription spending;
    Engine::Subscription levels;
};

} // namespace Quorlan::Tapstride::Helpers::Audio
