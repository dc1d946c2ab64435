#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ads/RewardAdRequest.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVarInteger;
}
namespace Quorlan::Tapstride::Engine {
class Button;
class Text;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine
namespace Quorlan::Tapstride::Helpers::UI {
class IWindowStack;
}

namespace Quorlan::Tapstride::Popups {

/// A button that hands out gold bars or boxes: free once per cooldown (the time of the last free claim is
/// saved, so the cooldown runs across restarts), and in between a reward for watching an advert, with a
/// short cooldown of its own between adverts (kept in memory only).
///
/// While waiting between adverts the button is inactive and counts down ("04:59", "1:04:59" from an hour
/// on). The advert offer is clickable only while an advert is loaded, so a click never asks for one that
/// is not there. Main thread only.
class FreeReward final : public Engine::ComponentOf<FreeReward>, public Ads::RewardAdRequest {
public:
    enum class RewardType { BOX = 0, GOLD = 1 };
    enum class State { FREE = 0, AD = 1 };

    FreeReward() = default;
    FreeReward(const FreeReward&) = delete;

    // Editor fields, set before the object becomes active.
    RewardType Reward_Type = RewardType::GOLD;
    const Engine::Sprite* Reward = nullptr;
    int CountFree = 0;
    int CountAd = 0;
    Engine::Text* CountText = nullptr;
    Engine::Text* Text = nullptr;
    std::string WatchAdText = "Watch ad";
    std::string FreeRewardText = "Free";
    /// "free_gold_taken" for gold, "free_boxes_taken" for boxes.
    std::string ConVar;
    int TimeFree = 14400;
    int TimeAd = 300;
    /// The window stack whose windows close when a reward is paid; may be null.
    Helpers::UI::IWindowStack* Windows = nullptr;
    /// Announces a paid reward (picture, amount); may be empty.
    std::function<void(const Engine::Sprite*, std::string)> Announce;

    void GetReward();
    [[nodiscard]] State ActualState() const { return _state; }
    void ActualState(State state);
    void AddReward(int count);
    void OnRewardAdAvailable();
    void OnAdWatched() override;
    void OnAdClosed() override;
    void SelectState();

    /// "GOLD" or "BOX", as the advert request and the content name them.
    [[nodiscard]] static const char* NameOf(RewardType type);
    /// "mm:ss", or "h:mm:ss" from an hour on: a cooldown never loses its hours.
    [[nodiscard]] static std::string CooldownText(float seconds);
    [[nodiscard]] float AdCooldownLeft() const { return actualTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    Config::ConVarInteger* conVarInteger = nullptr;
    Engine::Button* button = nullptr;
    float actualTime = 0;
    State _state = State::FREE;
    Engine::Subscription adAvailable;
};

} // namespace Quorlan::Tapstride::Popups
