/*
 * Runs the main scene's start-up as two independent routines beside a per-frame research check.
 * Awake takes the settings and starts both: one may open the rating window much later, the other
 * flashes the avatar window and then calls End, which releases the loading screen and opens the
 * privacy step.
 */
#include "ui/loading/LoadedSceneScript.h"

#include <exception>
#include <optional>
#include <string>

#include "config/DateText.h"
#include "config/LocalDateTime.h"
#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/Services.h"
#include "platform/analytics/IAnalytics.h"
#include "tokens/TokensManagement.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/loading/WindowShown.h"
#include "ui/navigation/UIManager.h"

using namespace Quorlan::Tapstride;

using Quorlan::Tapstride::Helpers::UI::SetShown;

void LoadedSceneScript::Awake() {
    settings = &Config::Settings::Instance();
    StartCoroutine(RateApp());
    Platform::Services::Current().Analytics().Initialize();
    StartCoroutine(FirstWindows());
}

void LoadedSceneScript::Update() {
    if (researchUnavailable) return;
    try {
        Tokens::TokensManagement::Instance().CheckUpgrades();
    } catch (const std::exception& error) {
        researchUnavailable = true;
        Engine::Log::Error(std::string("Research cannot be checked in this run: ") + error.what());
    }
}

void LoadedSceneScript::End() {
    if (auto* loading = Engine::GameObject::FindObjectOfType<LoadingScreen>()) loading->End();
    // On the stack, like every window, so that taps on the screen under it wait for its answer.
    auto* navigation = Helpers::UI::UIManager::Instance();
    Engine::GameObject* privacy = WindowPrivacy.get();
    if (privacy != nullptr && navigation != nullptr) navigation->GoToScreen(*privacy);
    else SetShown(privacy, true);
}

bool LoadedSceneScript::ShouldAskForRating() const {
    // Before Awake has run `settings` is null, so the shared registry is asked directly.
    const Config::Settings& registry = settings != nullptr ? *settings : Config::Settings::Instance();
    if (registry.getBool("rate_app_completed")) return false;
    const std::optional<Config::LocalDateTime> firstOpen = Config::DateText::Parse(registry.getString("first_open"));
    if (!firstOpen) return false;
    if (registry.getInt("open_app_count") < RateAppMinimumLaunches) return false;
    // Both times are in seconds: a first open at 10:00 gives 10740 at 12:59, too early, and 10800
    // at 13:00, which passes.
    const auto sinceFirstOpen = Config::LocalDateTime::Now().ToUnixSeconds() - firstOpen->ToUnixSeconds();
    if (sinceFirstOpen < RateAppMinimumSecondsSinceFirstOpen) return false;
    return registry.getInt("player_lvl") >= RateAppMinimumLevel;
}

Engine::Routine LoadedSceneScript::RateApp() {
    // Judged once at the start: a player who reaches the level during the wait is first asked in a
    // later run.
    if (!ShouldAskForRating()) co_return;
    co_await Engine::WaitForSeconds{RateAppDelay};
    // The window may be unassigned or destroyed during the wait, so it is tested only now.
    if (!WindowRateApp) co_return;
    if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->GoToScreen(*WindowRateApp);
}

Engine::Routine LoadedSceneScript::FirstWindows() {
    co_await Engine::WaitForSeconds{FirstWindowsDelay};
    SetShown(WindowAvatar.get(), true);
    co_await Engine::WaitForSeconds{AvatarFlashSeconds};
    SetShown(WindowAvatar.get(), false);
    // Reached about 1.1 seconds after the start: 1.0 before the flash and 0.1 for it.
    End();
}
