#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Ads::Network {

/// What the player sees of the advertising network: the full-screen advert card with its countdown and
/// close button while the network shows a rewarded advert or an interstitial, and the banner strip across
/// the bottom while it shows a banner. It sits beside the facade, in the tree kept across scene loads,
/// which is drawn over every other canvas; the card's shade takes every tap meant for the game below.
///
/// A rewarded advert pays only when it plays to its end; its close button ("Skip") ends it early without
/// the reward. An interstitial's close button comes when its countdown has run out.
///
/// The objects are set by the scene builder. A copy left over from a second, inert facade shows nothing.
class AdvertOverlay final : public Engine::ComponentOf<AdvertOverlay> {
public:
    AdvertOverlay() = default;
    AdvertOverlay(const AdvertOverlay&) = delete;

    Engine::GameObject* Overlay = nullptr;
    Engine::Text* Heading = nullptr;
    Engine::Text* Message = nullptr;
    Engine::Text* Countdown = nullptr;
    Engine::Button* CloseButton = nullptr;
    Engine::Text* CloseLabel = nullptr;
    /// The banner strip, anchored to the bottom edge; its height follows the banner's.
    Engine::GameObject* Banner = nullptr;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Whether this overlay belongs to the facade that is registered.
    [[nodiscard]] bool Serving() const;
    void ShowCard();
    static void SetText(Engine::Text* text, const std::string& value);

    Engine::ListenerToken closeListener = 0;
};

} // namespace Quorlan::Tapstride::Ads::Network
