#pragma once

#include <cstdint>
#include <string>

#include "ads/RewardAdRequest.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Shop {

/// A time skip: pays `Time` seconds of the current income at once. The gold kind costs `Cost` gold bars; the
/// advert kind pays after a rewarded advert and then rests `Cooldown` seconds. Its description shows what it
/// would pay now and follows every change of the income.
///
/// The button is usable only when its price can be paid: gold enough, or (advert kind) an advert loaded and
/// no rest running. Sits on its button. Main thread only.
class SkipTime final : public Engine::ComponentOf<SkipTime>, public Ads::RewardAdRequest {
public:
    SkipTime() = default;
    SkipTime(const SkipTime&) = delete;

    // Editor fields.
    Engine::Text* Description = nullptr;
    /// "{0}" stands for the amount.
    std::string BaseDescription = "{0}";
    std::int32_t Time = 3600;
    bool Gold = true;
    std::int32_t Cost = 0;
    std::int32_t Cooldown = 0;

    /// Income per second × Time × the accessories bonus.
    [[nodiscard]] float Amount() const;
    void Click();
    void OnAdWatched() override;
    void OnAdClosed() override;

    [[nodiscard]] float ActualCooldown() const { return actualCooldown; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowAmount();
    void Refresh();
    [[nodiscard]] bool Usable() const;

    Engine::Button* button = nullptr;
    float actualCooldown = 0;
    Engine::Subscription perSecondChanged;
    Engine::Subscription bonusChanged;
    Engine::Subscription accountChanged;
};

} // namespace Quorlan::Tapstride::Shop
