#include "tapping/MainKebab.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "config/ConVarFloat.h"
#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "minigames/cleaning/DirtCreator.h"
#include "player/PlayerAccount.h"
#include "tapping/ComboBar.h"
#include "tapping/ITapGate.h"
#include "tapping/MikroShoesPool.h"
#include "tapping/TextPool.h"
#include "ui/vibration/Vibration.h"

namespace Engine = Quorlan::Tapstride::Engine;
namespace Config = Quorlan::Tapstride::Config;
using Quorlan::Tapstride::Player::ItemType;
using Quorlan::Tapstride::Player::PlayerAccount;

namespace {

/// More fingers than this on the screen is a palm or a pocket, not a tap.
constexpr int MaxTouches = 5;
/// Every this many taps of all time earn an experience point.
constexpr std::int32_t TapsPerExperience = 600;
/// A tap is worth this share of a second's income.
constexpr float TapShareOfIncome = 0.1F;

PlayerAccount& Account() {
    return PlayerAccount::Loaded("a tap");
}

/// Halves to even (the default rounding mode), held within the 32-bit range; anything below 1, and
/// not-a-number, pays the minimum of 1.
std::int32_t TapAmount(float amount) {
    if (!(amount >= 1)) return 1;
    const float rounded = std::nearbyint(amount);
    constexpr float beyondRange = 2147483648.0F; // 2^31, the first float past the largest int32
    if (rounded >= beyondRange) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

} // namespace

MainKebab::MainKebab() = default;
MainKebab::~MainKebab() = default;

void MainKebab::Start() {
    Prepare();
}

void MainKebab::TakeConVars() {
    const Config::Settings& settings = Config::Settings::Instance();
    cv_pointPerSecond = &settings.getConVar<Config::ConVarFloat>("dollars_per_second");
    cv_accessoriesbonus = &settings.getConVar<Config::ConVarFloat>("accessories_bonus");
    total_click = &settings.getConVar<Config::ConVarInteger>("total_click");
}

void MainKebab::Prepare() {
    if (textPool) return;
    TakeConVars();
    if (gameObject().childCount() > 0) {
        Engine::GameObject& picture = gameObject().GetChild(0);
        if (animator == nullptr) animator = picture.GetComponent<Engine::Animator>();
        if (SpriteImage == nullptr) SpriteImage = picture.GetComponent<Engine::Image>();
    }
    poolShoes = std::make_unique<MikroShoesPool>(SpriteImage ? SpriteImage->sprite() : nullptr, TapEffectTemplate,
                                                 GoldBarSprite);
    textPool = std::make_unique<TextPool>(TapTextTemplate);
}

void MainKebab::Update() {
    if (!cv_pointPerSecond) TakeConVars();
    actual_time += Engine::Time::deltaTime();
    // The time beyond a full second carries over: dropping it would pay less at a low frame rate (a
    // window left in the background ticks slowly) than at a high one.
    while (actual_time >= 1) {
        actual_time -= 1;
        PlayerAccount& account = Account();
        account.Cash(account.Cash() + cv_pointPerSecond->getFloat() * cv_accessoriesbonus->getFloat());
    }
}

void MainKebab::OnPointerClick(Engine::PointerEventData& eventData) {
    if (Engine::Input::touchCount() > MaxTouches) return;
    const ITapGate* gate = ITapGate::Instance();
    if (gate == nullptr) {
        Engine::Log::Error("ui manager null");
        throw std::logic_error("no screen navigation to tell whether the sneaker may be tapped");
    }
    if (!gate->CanClick()) return;
    if (eventData.button != Engine::InputButton::Left) return;
    Click(eventData.pressPosition);
}

void MainKebab::Click(Engine::Vector2 pos) {
    if (!textPool) Prepare();
    const float amount = AddCash();
    const std::int32_t clicks = total_click->getInt();
    const std::int32_t next = clicks < std::numeric_limits<std::int32_t>::max() ? clicks + 1 : clicks;
    total_click->setValue(Config::Value{next});
    if (next % TapsPerExperience == 0) Account().AddExperiencePoints(1);
    GeneratePoint(amount);
    GenerateuKebab(pos);
    RandomGoldBar(pos);
    if (ComboBar* combo = ComboBar::Instance()) combo->Click();
    if (DirtCreator* dirt = DirtCreator::Instance()) dirt->MoreDirt();
    if (animator) animator->Play(TapState);
    // A light tick in the hand for every tap that pays, as the player's thumb expects from a button.
    Quorlan::Tapstride::Helpers::Vibration::Short();
}

float MainKebab::AddCash() {
    if (!cv_pointPerSecond) TakeConVars();
    PlayerAccount& account = Account();
    const float perTap = cv_pointPerSecond->getFloat() * TapShareOfIncome * cv_accessoriesbonus->getFloat();
    const auto amount = static_cast<float>(TapAmount(perTap));
    account.Cash(amount + account.Cash());
    return amount;
}

void MainKebab::GeneratePoint(float cash) {
    textPool->SendText(cash);
}

void MainKebab::GenerateuKebab(Engine::Vector2 pos) {
    poolShoes->SendShoe(pos, false);
}

void MainKebab::RandomGoldBar(Engine::Vector2 pos) {
    if (Engine::Random::Range(0, MaxChance) != 0) return;
    poolShoes->SendShoe(pos, true);
    Account().AddGold(1, ItemType::Minigames, GoldBarItemId);
}
