#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Helpers::UI {

/// A button that leads out of the game to a web page: its click opens `URL` in the player's browser.
class Button_GoToWebsite final : public Engine::ComponentOf<Button_GoToWebsite> {
public:
    std::string URL;

protected:
    void Awake() override;
};

} // namespace Quorlan::Tapstride::Helpers::UI

/// The settings' "Rate us": its click opens the game's page in the store, where the player rates it, as the
/// rating window does for a satisfied player. (A rating button that did nothing would leave the player
/// wondering whether the tap was taken.)
class NativeRateButton final : public Quorlan::Tapstride::Engine::ComponentOf<NativeRateButton> {
protected:
    void Awake() override;
};
