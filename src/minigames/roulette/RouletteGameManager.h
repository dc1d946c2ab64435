#pragma once

#include "ads/RewardAdRequest.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/UIEvent.h"
#include "player/VariableType.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Minigames::Roulette {

/// The prize wheel. A spin costs `Cost` gold bars while the advert cooldown runs; once it has run out, a
/// spin is paid for by watching a rewarded advert, and any advert outcome starts the cooldown again.
///
/// A spin turns the wheel at full speed for `AnimTime` seconds, then draws the prize, pays it at once and
/// lets the wheel run out onto the drawn segment: the draw decides where it stops. All of it runs on game
/// time, so the clock on the wall cannot keep it turning. The way back is unwired while it turns; if the
/// roulette is closed all the same (the object is deactivated), the spin is settled on the spot and its
/// prize still paid.
///
/// The spin button is live only while a press would start a spin: never during a spin, and on the advert
/// path only while an advert is loaded. A gold spin checks the balance first.
class RouletteGameManager final : public Engine::ComponentOf<RouletteGameManager>, public Ads::RewardAdRequest {
public:
    /// Degrees a second while the wheel turns freely.
    static constexpr float SpinSpeed = 540;
    /// Particles of the burst when the wheel stops.
    static constexpr int BurstParticles = 30;

    // Editor fields.
    Engine::Button* BackToGame = nullptr;
    Engine::Button* Spin = nullptr;
    Engine::GameObject* GoldImage = nullptr;
    Engine::GameObject* AdImage = nullptr;
    Engine::Text* GoldCount = nullptr;
    int Cost = 10;
    int TimeBetweenAd = 300;
    float AnimTime = 1.5F;
    /// The wheel, turned about the screen axis.
    Engine::RectTransform* wheel = nullptr;
    Engine::ParticleSystem* particle = nullptr;

    /// The spin button: a gold spin during the cooldown when the balance allows, else the advert path.
    void MakeSpin();
    /// Spends `Cost` gold bars and spins; does nothing when the balance is short.
    void GoldSpin();
    /// Shows a rewarded advert for a spin, when one is loaded.
    void AdSpin();
    void DoSpin();
    void Back();
    void OnAccountChanged(Player::VariableType type, float change, float total);

    void OnAdWatched() override;
    void OnAdClosed() override;

    /// Whether a press of the spin button would do something now.
    [[nodiscard]] bool CanSpin() const;

    [[nodiscard]] float ActualTime() const { return actualTime; }
    [[nodiscard]] bool IsStarted() const { return isStarted; }
    [[nodiscard]] int RolledReward() const { return rolledReward; }
    /// Where the wheel stands, in degrees (0 up to 360).
    [[nodiscard]] float WheelAngle() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Engine::Routine SpinAnim(RouletteGameManager* self);
    /// Draws the prize, pays it and picks the angle the wheel stops at.
    void Draw();
    /// The end of a spin: the wheel on its target, the burst, the way back wired again.
    void Settle();
    void WireBack();
    void SetWheel(float degrees);
    void UpdateBadges();

    float actualTime = 0;
    bool isStarted = false;
    bool drawn = false;
    int rolledReward = 0;
    float target = 0;
    float angle = 0;
    Engine::Subscription accountChanged;
    Engine::ListenerToken spinListener{};
};

} // namespace Quorlan::Tapstride::Minigames::Roulette
