#include "ui/loading/Popup_RateApp.h"

#include <cstddef>
#include <optional>

#include "config/DateText.h"
#include "config/LocalDateTime.h"
#include "config/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Services.h"
#include "platform/url/IUrlOpener.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Lacemend::Popups {

using namespace Quorlan::Tapstride;

void Popup_RateApp::Awake() {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->onClick.AddListener([this, i] { OnClickStar(static_cast<int>(i)); });
    OnClickStar(0);
    if (RateUs != nullptr) RateUs->onClick.AddListener([this] { OnRateApp(); });
}

void Popup_RateApp::OnClickStar(int index) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* star = buttons[i]->gameObject().GetComponent<Engine::Image>();
        if (star != nullptr) star->sprite(static_cast<int>(i) <= index ? Highlighted : Normal);
    }
    // Counted as the player counts them: the fifth star is five.
    SelectedStars = index + 1;
}

bool Popup_RateApp::Postponed() {
    // The day of the answer is stored in the ISO form (older saves hold the culture's short date, which the
    // reader also takes). An unreadable one puts nothing off: the player qualifies on every other count.
    const std::optional<Config::LocalDateTime> answered =
        Config::DateText::Parse(Config::Settings::Instance().getString("rate_app_date"));
    if (!answered) return false;
    const auto since = Config::LocalDateTime::Now().ToUnixSeconds() - answered->Date().ToUnixSeconds();
    return since < PostponeSeconds;
}

void Popup_RateApp::OnEnable() {
    if (closed) return;
    if (Postponed()) StartCoroutine(CloseNextFrame());
}

Engine::Routine Popup_RateApp::CloseNextFrame() {
    co_await Engine::NextFrame{};
    Close();
}

void Popup_RateApp::OnRateApp() {
    if (closed) return;
    Config::Settings& settings = Config::Settings::Instance();
    settings.setValue("rate_app_stars", SelectedStars);
    if (SelectedStars >= SatisfiedFrom) {
        settings.setValue("rate_app_completed", true);
        OpenAppWebsite();
    } else {
        settings.setValue("rate_app_date", Config::DateText::IsoDate(Config::LocalDateTime::Now()));
    }
    Close();
}

void Popup_RateApp::Close() {
    if (closed) return;
    closed = true;
    auto* navigation = Helpers::UI::UIManager::Instance();
    if (navigation != nullptr && navigation->CurrentScreen() == &gameObject()) navigation->GoBack();
    else gameObject().SetActive(false);
    Engine::Destroy(gameObject());
}

void Popup_RateApp::OpenAppWebsite() {
    Platform::Services::Current().UrlOpener().OpenURL(StoreLink);
}

} // namespace Quorlan::Lacemend::Popups
