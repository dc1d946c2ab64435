#include "ui/audio/ClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

namespace Quorlan::Tapstride::Helpers::Audio {

void ClickSound::Awake() {
    button = GetComponent<Engine::Button>();
    source = Source;
    if (button) clickListener = button->onClick.AddListener([this] { Play(); });
}

void ClickSound::OnDestroy() {
    if (button) button->onClick.RemoveListener(clickListener);
}

void ClickSound::Play() const {
    // The source may have gone with its scene; a muted one is left alone rather than warned about.
    if (Engine::AudioSource* playing = source.get(); playing != nullptr && playing->isActiveAndEnabled()) {
        playing->Play();
    }
}

} // namespace Quorlan::Tapstride::Helpers::Audio
