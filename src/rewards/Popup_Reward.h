#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVarInteger;
}
namespace Quorlan::Tapstride::Engine {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class Text;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine
namespace Quorlan::Tapstride::Helpers::UI {
class IWindowStack;
}

namespace Quorlan::Tapstride::Popups {

/// The one way a paid reward is announced: a picture and a short text that appear over the screen and go
/// by themselves. It also opens the welcome-back income once the daily reward is settled, brings the two
/// boost offer icons back at intervals, and points at the free rewards while one can be collected.
///
/// One per main scene, published in Instance() while it lives. Main thread only.
class Popup_Reward final : public Engine::ComponentOf<Popup_Reward> {
public:
    /// Seconds before the welcome-back income opens after a daily reward that was shown and claimed.
    static constexpr float OfflineDelay = 3;
    static constexpr const char* AppearState = "rewardappear";

    /// The display of the loaded main scene, or null.
    [[nodiscard]] static Popup_Reward* Instance();

    Popup_Reward() = default;
    Popup_Reward(const Popup_Reward&) = delete;
    ~Popup_Reward() override;

    // Editor fields, set by the scene builder; none is owned here, any may be null.
    Engine::GameObject* BoostCashIcon = nullptr;
    Engine::GameObject* BoostTimeIcon = nullptr;
    /// x: seconds before the icon first shows after start; y: seconds after its offer was used.
    Engine::Vector2 IntervalCash{60, 300};
    Engine::Vector2 IntervalTime{90, 300};
    /// The welcome-back window; carries Popup_OfflineIncome.
    Engine::GameObject* OfflineIncome = nullptr;
    Engine::GameObject* RewardPopup = nullptr;
    float RewardDestroyTime = 2.5f;
    Engine::ParticleSystem* RewardWhiteEffect = nullptr;
    Engine::Animator* RewardAnimator = nullptr;
    Engine::Image* RewardSprite = nullptr;
    Engine::Text* RewardCount = nullptr;
    Engine::GameObject* Pointer = nullptr;
    /// The window stack the welcome-back window opens on.
    Helpers::UI::IWindowStack* Windows = nullptr;

    /// Raised each time a reward display goes.
    Engine::Event<> OnRewardClosed;

    /// Shows `sprite` and `text` for RewardDestroyTime seconds. A second call while one shows replaces both;
    /// the display goes when the first of the two times runs out.
    void ShowReward(const Engine::Sprite* sprite, std::string text);
    /// Shows `sprite` and `text` now when nothing is on display, otherwise as soon as what is on display
    /// goes: for an announcement that arrives just after another and must not cover it. `sprite` must live
    /// until then.
    void ShowRewardNext(const Engine::Sprite* sprite, std::string text);
    /// Opens the welcome-back income for the save stamp `timeStampOffline`, OfflineDelay seconds from now
    /// unless `instantDestroy` (the daily reward closed without being shown).
    void OpenOfflineIncome(std::int32_t timeStampOffline, bool instantDestroy);
    Engine::Routine OpenOffline(std::int32_t timeStampOffline, bool instantDestroy);

    [[nodiscard]] float ActualIntervalCash() const { return actualIntervalCash; }
    [[nodiscard]] float ActualIntervalTime() const { return actualIntervalTime; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BlockBoostAccount(const Config::Value& newValue);
    void BlockBoostTime(const Config::Value& newValue);
    Engine::Routine CloseReward(std::uint32_t showing);
    /// The welcome-back window's announcement, once it has left the stack without being hidden on the way.
    void WatchOfflineIncome();
    /// Counts an icon's interval down and shows it once due (and `allowed`); hides it otherwise.
    static void Countdown(Engine::GameObject* icon, float& remaining, bool allowed);

    float actualIntervalCash = 0;
    float actualIntervalTime = 0;
    Config::ConVarInteger* FreeBox = nullptr;
    Config::ConVarInteger* FreeGold = nullptr;
    Engine::Subscription boostAccountTaken;
    Engine::Subscription boostTimeTaken;
    bool offlineOpened = false;
    /// The welcome-back window is open and has not yet announced what it paid.
    bool offlineWaiting = false;
    /// Counts the times the display went: a closing routine started before the display last went has
    /// nothing left to close.
    std::uint32_t shownSince = 0;
    std::deque<std::pair<const Engine::Sprite*, std::string>> nextRewards;
};

} // namespace Quorlan::Tapstride::Popups
