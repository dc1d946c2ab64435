/*
 * Keeps the open windows as a stack of references and switches their objects so that the top one
 * is shown. The stack operations first drop destroyed windows, so what is left can be
 * dereferenced. Coroutines started from Awake arm an interstitial turn, which GoToScreen uses up
 * at the next opening.
 */
#include "ui/navigation/UIManager.h"

#include <algorithm>

#include "ads/AdsManagement.h"
#include "ads/IAdsManagement.h"
#include "config/GameSession.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Helpers::UI {

UIManager* UIManager::Instance() {
    return Config::GameSession::PublishedCurrent<UIManager>();
}

UIManager::UIManager() = default;

UIManager::~UIManager() {
    Withdraw();
}

void UIManager::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) GoBack();
}

void UIManager::Awake() {
    Config::GameSession::Get().Publish(this);
    ITapGate::Instance(&gate);
    StartCoroutine(FirstInterstitial());
}

void UIManager::OnDestroy() {
    Withdraw();
}

void UIManager::Withdraw() {
    Config::GameSession::WithdrawCurrent(this);
    // Cleared only while it is still this manager's gate, so a manager that goes late leaves a
    // newer one's gate in place.
    if (ITapGate::Instance() == &gate) ITapGate::Instance(nullptr);
}

void UIManager::GoToScreen(Engine::GameObject& window) {
    ForgetDestroyedWindows();
    if (!screens.empty()) screens.back()->SetActive(false);
    screens.emplace_back(&window);
    window.SetActive(true);
    if (showInterstitial) {
        Ads::AdsManagement::Instance().ShowInterstitial();
        showInterstitial = false;
    }
}

void UIManager::GoBack() {
    ForgetDestroyedWindows();
    if (screens.empty()) return;
    Engine::GameObject* closed = screens.back().get();
    // Popped before hiding, so handlers run by SetActive already see the stack without this
    // window.
    screens.pop_back();
    closed->SetActive(false);
    // Hiding may have run handlers that closed or destroyed windows of their own.
    ForgetDestroyedWindows();
    if (!screens.empty()) screens.back()->SetActive(true);
}

void UIManager::CloseWindow() {
    ForgetDestroyedWindows();
    while (!screens.empty()) {
        Engine::GameObject* closed = screens.back().get();
        screens.pop_back();
        closed->SetActive(false);
        ForgetDestroyedWindows();
    }
}

bool UIManager::CanClick() {
    ForgetDestroyedWindows();
    if (screens.empty()) return true;
    GoBack();
    // With two windows open, the first tap closes one and returns false; the second closes the
    // last and returns true.
    return screens.empty();
}

bool UIManager::IsOpen(const Engine::GameObject& window) {
    ForgetDestroyedWindows();
    return std::ranges::any_of(screens, [&window](const auto& open) { return open.get() == &window; });
}

std::size_t UIManager::ScreenCount() {
    ForgetDestroyedWindows();
    return screens.size();
}

Engine::GameObject* UIManager::CurrentScreen() {
    ForgetDestroyedWindows();
    return screens.empty() ? nullptr : screens.back().get();
}

void UIManager::ForgetDestroyedWindows() {
    // The null test must come first: it guards the dereference that finds windows still resolvable
    // but already due for destruction.
    std::erase_if(screens, [](const Engine::ObjectRef<Engine::GameObject>& window) {
        return window.get() == nullptr || window->destroyPending();
    });
}

Engine::Routine UIManager::FirstInterstitial() {
    co_await Engine::WaitForSeconds{FirstInterstitialDelay};
    Ads::AdsManagement::Instance().ShowInterstitial();
    StartCoroutine(InterstitialCycle());
}

Engine::Routine UIManager::InterstitialCycle() {
    endframe = Engine::WaitForEndOfFrame{};
    for (;;) {
        // Counted from the first interstitial at 60 s, the turn is armed at 240 s; if a window
        // opens at 300 s, the next is armed at about 480 s.
        co_await Engine::WaitForSeconds{InterstitialPeriod};
        showInterstitial = true;
        // The turn waits for the next window opening, however long that takes; the next period counts
        // from then, so a player who stays on the main screen is not shown a backlog of adverts.
        while (showInterstitial)
            co_await endframe;
    }
}

} // namespace Quorlan::Tapstride::Helpers::UI
