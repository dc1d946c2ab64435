#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Engine {
class AudioSource;
class Button;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Helpers::Audio {

/// Plays the interface's click through a shared audio source whenever the button on its object is clicked.
/// A source switched off by its sound switch (disabled, or its object inactive) stays silent. Expects a
/// Button on its object; the source is set before the object becomes active.
class ClickSound final : public Engine::ComponentOf<ClickSound> {
public:
    // Editor field.
    Engine::AudioSource* Source = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play() const;

    Engine::ObjectRef<Engine::Button> button;
    Engine::ObjectRef<Engine::AudioSource> source;
    Engine::ListenerToken clickListener = 0;
};

} // namespace Quorlan::Tapstride::Helpers::Audio
