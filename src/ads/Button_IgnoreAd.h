#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVarInteger;
}
namespace Quorlan::Tapstride::Engine {
class Button;
}

namespace Quorlan::Lacemend::Helpers::UI {

/// On a button that declines an advert offer: each click counts one more declined offer in "skiped_ads",
/// whose change runs the interstitial pacing.
///
/// Some of these buttons also close a window whose offer is not always there (no advert loaded, already
/// taken): the window switches the component off while its offer is away, and a switched-off one counts
/// nothing.
class Button_IgnoreAd final : public Tapstride::Engine::ComponentOf<Button_IgnoreAd> {
public:
    Button_IgnoreAd() = default;
    /// A copy adds its own listener to its own button.
    Button_IgnoreAd(const Button_IgnoreAd& other) : ComponentOf(other) {}

    /// "skiped_ads", fetched when the instance is created; the session's registry outlives the scene.
    Tapstride::Config::ConVarInteger* AdsIgnore = nullptr;

    /// Whether a click on `button` turns an offer down now: switches its Button_IgnoreAd on or off. Does
    /// nothing for a null button or one without the component.
    static void OfferStands(Tapstride::Engine::Button* button, bool stands);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Tapstride::Engine::ListenerToken listener = 0;
};

} // namespace Quorlan::Lacemend::Helpers::UI
