/*
 * Opens links outside the game: each component hooks its button in Awake and passes an address to
 * the platform's URL opener.
 */
#include "ui/loading/LinkButtons.h"

#include "engine/ui/Button.h"
#include "platform/Services.h"
#include "platform/url/IUrlOpener.h"
#include "ui/loading/Popup_RateApp.h"

namespace Quorlan::Tapstride::Helpers::UI {

void Button_GoToWebsite::Awake() {
    // `URL` is read at the click, so a value set after Awake still counts.
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.AddListener([this] { Platform::Services::Current().UrlOpener().OpenURL(URL); });
}

} // namespace Quorlan::Tapstride::Helpers::UI

void NativeRateButton::Awake() {
    using namespace Quorlan::Tapstride;
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener([] {
            Platform::Services::Current().UrlOpener().OpenURL(Quorlan::Lacemend::Popups::Popup_RateApp::StoreLink);
        });
}
