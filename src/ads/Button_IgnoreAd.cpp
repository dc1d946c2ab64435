/*
 * Adds one to "skiped_ads" for each click while the component is enabled. Awake ties it to the
 * Button on the same object, and OfferStands switches whether clicks count.
 */
#include "ads/Button_IgnoreAd.h"

#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Quorlan::Lacemend::Helpers::UI {

namespace Engine = Tapstride::Engine;

void Button_IgnoreAd::Awake() {
    AdsIgnore = &Tapstride::Config::Settings::Instance().getConVar<Tapstride::Config::ConVarInteger>("skiped_ads");
    auto* button = GetComponent<Engine::Button>();
    if (button == nullptr) {
        Engine::Log::Error("Button_IgnoreAd on '" + gameObject().name() + "' has no Button");
        return;
    }
    listener = button->onClick.AddListener([this] { OnClick(); });
}

void Button_IgnoreAd::OnDestroy() {
    // Awake may have found no button, in which case there is no listener to remove.
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.RemoveListener(listener);
}

void Button_IgnoreAd::OfferStands(Engine::Button* button, bool stands) {
    if (button == nullptr) return;
    if (auto* decline = button->GetComponent<Button_IgnoreAd>()) decline->enabled(stands);
}

void Button_IgnoreAd::OnClick() {
    // The listener stays on the button while the component is switched off, so the state has to be
    // tested at each click.
    if (!enabled()) return;
    AdsIgnore->setValue(AdsIgnore->getInt() + 1);
}

} // namespace Quorlan::Lacemend::Helpers::UI
