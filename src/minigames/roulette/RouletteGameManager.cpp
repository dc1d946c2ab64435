/*
 * Runs a wheel that pays gold, with a spin bought by gold or by a rewarded advert. MakeSpin picks
 * the payment, and both ways end in DoSpin, which starts the SpinAnim coroutine. The prize is
 * drawn and paid in Draw, before the wheel slows down, and Settle merely shows the result.
 * isStarted marks a spin under way and drawn marks its prize as paid; OnDisable uses both to
 * finish an interrupted spin without paying twice.
 */
#include "minigames/roulette/RouletteGameManager.h"

#include <cmath>

#include "ads/AdsManagement.h"
#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "config/Format.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/MinigamesManager.h"
#include "minigames/roulette/RouletteOdds.h"
#include "player/PlayerAccount.h"
#include "ui/helpers/Message.h"

namespace Quorlan::Tapstride::Minigames::Roulette {

namespace {

void Show(Engine::GameObject* object, bool visible) {
    // Called every frame for the badges, so an object already in the wanted state is left alone.
    if (object != nullptr && object->activeSelf() != visible) object->SetActive(visible);
}

float Wrapped(float degrees) {
    // fmod keeps the sign of its input, so one pass is not enough: -30 stays -30, becomes 330 with
    // the 360 added, and the second pass leaves it. 750 goes to 30, then 390, then 30 again.
    return std::fmod(std::fmod(degrees, 360.0F) + 360.0F, 360.0F);
}

} // namespace

void RouletteGameManager::Awake() {
    WireBack();
    if (Spin != nullptr) spinListener = Spin->onClick.AddListener([this] { MakeSpin(); });
    Show(GoldImage, false);
    if (Player::PlayerAccount* account = Player::PlayerAccount::Instance()) {
        accountChanged = account->OnAccountChanged.Subscribe(
            [this](Player::VariableType type, float change, float total) { OnAccountChanged(type, change, total); });
        if (GoldCount != nullptr) GoldCount->text(Config::Format::General(account->Gold()));
    }
    if (wheel != nullptr) angle = Wrapped(wheel->localRotation());
}

void RouletteGameManager::OnDestroy() {
    // The subscription and the Spin listener capture `this`, so neither may outlive the component.
    accountChanged.Reset();
    if (Spin != nullptr) Spin->onClick.RemoveListener(spinListener);
}

void RouletteGameManager::OnAccountChanged(Player::VariableType type, float /*change*/, float total) {
    if (type == Player::VariableType::Gold && GoldCount != nullptr) GoldCount->text(Config::Format::General(total));
}

void RouletteGameManager::Update() {
    if (actualTime > 0) {
        actualTime -= Engine::Time::deltaTime();
        if (actualTime <= 0) actualTime = 0;
    }
    UpdateBadges();
    // Comes after the countdown, so the button follows this frame's cooldown.
    if (Spin != nullptr) Spin->interactable(CanSpin());
}

void RouletteGameManager::UpdateBadges() {
    // During the cooldown a spin costs gold; after it an advert pays for it, so its badge shows as soon as
    // one is loaded.
    const bool advert = actualTime <= 0 && Ads::AdsManagement::Instance().IsAvailableRewardAd(true);
    Show(AdImage, advert);
    Show(GoldImage, !advert);
}

// Gold counts only while the cooldown runs. Once it reaches 0 a loaded advert is needed, however
// much gold the player has. MakeSpin tests gold in the same way, so a change here must be made
// there too.
bool RouletteGameManager::CanSpin() const {
    if (isStarted) return false;
    const Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    if (actualTime > 0 && account != nullptr && account->Gold() >= static_cast<float>(Cost)) return true;
    return Ads::AdsManagement::Instance().IsAvailableRewardAd(true);
}

void RouletteGameManager::MakeSpin() {
    if (isStarted) return;
    const Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    if (actualTime > 0 && account != nullptr && account->Gold() >= static_cast<float>(Cost))
        GoldSpin();
    else
        AdSpin();
}

void RouletteGameManager::GoldSpin() {
    Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    // Checked before the gold is taken, because DoSpin silently refuses while a spin is running
    // and the cost would be lost.
    if (isStarted || account == nullptr || account->Gold() < static_cast<float>(Cost)) return;
    account->SubstractGold(static_cast<float>(Cost), Player::ItemType::Minigames, "Roulette");
    DoSpin();
}

void RouletteGameManager::AdSpin() {
    Ads::IAdsManagement& ads = Ads::AdsManagement::Instance();
    if (!ads.IsAvailableRewardAd(true)) return;
    try {
        ads.ShowRewardAd(this, "Roulette spin", true);
    } catch (const Ads::NotAdCachedException& e) {
        // Loaded a moment ago and gone now: the press simply does nothing.
        Engine::Log::Warning(std::string("Roulette spin: ") + e.what());
    }
}

void RouletteGameManager::OnAdWatched() {
    actualTime = static_cast<float>(TimeBetweenAd);
    DoSpin();
}

void RouletteGameManager::OnAdClosed() {
    // Starts the same cooldown as a watched advert, but turns no wheel.
    actualTime = static_cast<float>(TimeBetweenAd);
}

void RouletteGameManager::DoSpin() {
    if (isStarted) return;
    // The roulette cannot be left while the wheel turns.
    if (BackToGame != nullptr) BackToGame->onClick.RemoveAllListeners();
    isStarted = true;
    // Cleared for each spin, or SpinAnim would skip Draw and run out onto the previous target.
    drawn = false;
    StartCoroutine(SpinAnim(this));
}

void RouletteGameManager::Back() {
    if (auto* manager = Quorlan::Minigames::MinigamesManager::Instance()) manager->BackToGame();
}

void RouletteGameManager::WireBack() {
    if (BackToGame == nullptr) return;
    // Clearing first leaves exactly one listener however often this is called, and it undoes the
    // removal in DoSpin.
    BackToGame->onClick.RemoveAllListeners();
    BackToGame->onClick.AddListener([this] { Back(); });
}

void RouletteGameManager::Draw() {
    rolledReward = RouletteOdds::DrawSegment();
    // Set together with the payment, so whichever of SpinAnim and OnDisable comes second does not
    // draw again.
    drawn = true;
    const int reward = RouletteOdds::rewards[static_cast<std::size_t>(rolledReward)];
    if (Player::PlayerAccount* account = Player::PlayerAccount::Instance())
        account->AddGold(static_cast<float>(reward), Player::ItemType::Minigames, "Roulette");
    target = static_cast<float>(RouletteOdds::TargetAngle(rolledReward, Engine::Random::Range(0, 60)));
}

// isStarted is read again after each wait for a frame, since OnDisable may have finished the spin
// in the meantime. Going on would turn a wheel that already stands on its target.
Engine::Routine RouletteGameManager::SpinAnim(RouletteGameManager* self) {
    // Full speed first, for as long as the wheel is set to spin.
    for (float elapsed = 0; elapsed < self->AnimTime;) {
        co_await Engine::NextFrame{};
        if (!self->isStarted) co_return; // settled already, by a disable
        const float step = Engine::Time::deltaTime();
        elapsed += step;
        self->SetWheel(self->angle + step * SpinSpeed);
    }
    if (!self->drawn) self->Draw();
    // Then the wheel runs out onto the drawn angle: at least one more turn, slowing with a cubic ease-out
    // whose starting speed is the free spin's, so the hand-over does not jerk.
    const float from = self->angle;
    // From 300 to a target of 90 the difference is -210, which wraps to 150; with the extra turn
    // the wheel travels 510 degrees and stops at 810, which is 90 again.
    float distance = Wrapped(self->target - from);
    if (distance < 360) distance += 360;
    // The curve 1 - (1 - t)^3 starts with slope 3, so the first speed is 3 * distance / duration.
    // Solving that for SpinSpeed gives this duration: 510 degrees take 1530 / SpinSpeed seconds.
    const float duration = 3 * distance / SpinSpeed;
    for (float elapsed = 0; elapsed < duration;) {
        co_await Engine::NextFrame{};
        if (!self->isStarted) co_return;
        elapsed += Engine::Time::deltaTime();
        // Held at 1 on the last frame, so a long frame cannot carry the wheel past the target.
        // Halfway through, at t = 0.5, 0.875 of the distance is already covered.
        const float t = elapsed >= duration ? 1.0F : elapsed / duration;
        const float left = 1 - t;
        self->SetWheel(from + distance * (1 - left * left * left));
    }
    self->Settle();
    co_await Engine::WaitForEndOfFrame{};
}

void RouletteGameManager::Settle() {
    // Sets the exact angle, free of rounding from the eased steps.
    SetWheel(target);
    if (particle != nullptr && particle->gameObject().activeInHierarchy()) particle->Emit(BurstParticles);
    isStarted = false;
    WireBack();
    // Read for the message alone; Draw has already added it to the account.
    const int reward = RouletteOdds::rewards[static_cast<std::size_t>(rolledReward)];
    Helpers::UI::Message::ShowBox("You won {0} gold bars!", {reward});
}

void RouletteGameManager::OnDisable() {
    if (!isStarted) return;
    // Closed while turning: the spin was paid for, so it still pays.
    if (!drawn) Draw();
    // The wheel jumps straight to the result, with no burst and no message box, unlike Settle.
    SetWheel(target);
    isStarted = false;
    WireBack();
}

void RouletteGameManager::SetWheel(float degrees) {
    // Kept within one turn so the angle does not grow, and lose precision, over many spins. It is
    // updated even when there is no wheel object to turn.
    angle = Wrapped(degrees);
    if (wheel != nullptr) wheel->localRotation(angle);
}

float RouletteGameManager::WheelAngle() const {
    return angle;
}

} // namespace Quorlan::Tapstride::Minigames::Roulette
