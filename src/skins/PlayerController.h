#pragma once

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Image;
}

namespace Quorlan::Tapstride::Skins {
class Skin;
}

namespace Quorlan::Tapstride::Player {

/// The main sneaker's look: the skin on display. Created with the main screen, it records itself as the
/// Instance and then has the accessories and the skins registered (both restore what the player owns and
/// wears, the accessories the income multiplier with them), in that order. A collection whose content or
/// table cannot be read is reported in the error log and left uninitialised; the other still registers.
/// Main thread only.
class PlayerController final : public Engine::ComponentOf<PlayerController> {
public:
    /// The live controller: set first thing in Awake, cleared when it is destroyed.
    [[nodiscard]] static PlayerController* Instance();

    /// Editor field: the main sneaker's image, set before the object becomes active (may be null).
    Engine::Image* Shoe = nullptr;

    /// Puts the skin's picture on Shoe and records the skin as the one on display. Does not check
    /// ownership: Skin::SelectSkin does.
    void SetShow(Skins::Skin& skin);
    /// The skin on display, or null before any was shown.
    [[nodiscard]] Skins::Skin* GetSelectedSkin() const { return actual_skin; }
    /// Forgets the skin on display (its registry is being rebuilt); the picture stays until the next one.
    void ForgetSkin() { actual_skin = nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Skins::Skin* actual_skin = nullptr;
};

} // namespace Quorlan::Tapstride::Player
