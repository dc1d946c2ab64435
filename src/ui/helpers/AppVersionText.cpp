/*
 * Fills a label with the version reported by the platform's app info service, checking for the
 * label before asking for it.
 */
#include "ui/helpers/AppVersionText.h"

#include <stdexcept>
#include <string>

#include "config/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/app/IAppInfo.h"

namespace Quorlan::Tapstride::Helpers::UI {

void ShowAppVersion(const Engine::Component& component, std::string_view pattern) {
    auto* text = component.GetComponent<Engine::Text>();
    if (text == nullptr) throw std::logic_error("'" + component.gameObject().name() + "' has no Text for the version");
    const std::string version = Platform::Services::Current().AppInfo().Version();
    // With the pattern "v{0}" and version "1.2.0" the label reads "v1.2.0".
    text->text(Config::Format::Text(pattern, {version}));
}

} // namespace Quorlan::Tapstride::Helpers::UI
