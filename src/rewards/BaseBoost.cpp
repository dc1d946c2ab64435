/*
 * Runs a boost button: a stock count and an active flag, both held as settings, plus a countdown.
 * Awake binds the widgets and settings, a click takes one boost from the stock and calls
 * StartBoost, and Update counts down until it calls StopBoost. OnCountChanged redraws the button
 * and leaves the label to the countdown while a boost runs.
 */
#include "rewards/BaseBoost.h"

#include <variant>

#include "config/ConVarBool.h"
#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "config/TextMechanic.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/TemplateParts.h"

namespace Quorlan::Tapstride::Boost {

void BaseBoost::Awake() {
    BoostText = &Kit::TemplateParts::Widget<Engine::Text>(gameObject(), 2, "boost text");
    BoostText->text("");
    button = GetComponent<Engine::Button>();
    if (button != nullptr) button->onClick.AddListener([this] { OnClick(); });
    Config::Settings& settings = Config::Settings::Instance();
    BoostCount = &settings.getConVar<Config::ConVarInteger>(ConVarName);
    BoostActive = &settings.getConVar<Config::ConVarBool>(ConVarName + "_active");
    // The flag begins each Awake cleared, so a boost has to be started by a click.
    BoostActive->setValue(false);
    countChanged = BoostCount->OnValueChange.Subscribe(
        [this](Config::ConVar&, const Config::Value&, const Config::Value& now) { OnCountChanged(now); });
    // Written after subscribing, so that a notification from this write reaches OnCountChanged and
    // draws the opening stock.
    BoostCount->setValue(BoostCount->getInt());
}

void BaseBoost::OnDestroy() {
    // The handler captures this object, so the subscription must not outlive it.
    countChanged.Reset();
}

void BaseBoost::OnCountChanged(const Config::Value& newValue) {
    // A value that is not a 32-bit integer yields null here and counts as an empty stock.
    const auto* count = std::get_if<std::int32_t>(&newValue);
    const bool inStock = count != nullptr && *count > 0;
    if (auto* image = GetComponent<Engine::Image>()) image->sprite(inStock ? BoostAvailable : BoostNotAvailable);
    if (button != nullptr) button->interactable(inStock && !BoostActive->getBool());
    if (!BoostActive->getBool()) BoostText->text(inStock ? "x" + std::to_string(*count) : "");
}

void BaseBoost::OnClick() {
    // One boost at a time, and only from the stock.
    if (BoostActive->getBool() || BoostCount->getInt() <= 0) return;
    // Set before the count is lowered, so that OnCountChanged sees a running boost, disables the
    // button and leaves the label alone.
    BoostActive->setValue(true);
    remainingTime = BaseDuration;
    BoostCount->setValue(BoostCount->getInt() - 1);
    if (ParticleOnStart != nullptr)
        if (Engine::GameObject* canvas = Engine::GameObject::FindInLoadedScenes("Canvas"))
            Engine::Instantiate(*ParticleOnStart, canvas).SetAsLastSibling();
    // Using the last boost brings the count to 0, which selects the unavailable picture; this
    // keeps the available one while the boost runs.
    if (auto* image = GetComponent<Engine::Image>()) image->sprite(BoostAvailable);
    StartBoost();
}

void BaseBoost::Update() {
    if (!BoostActive->getBool()) return;
    remainingTime -= Engine::Time::deltaTime();
    if (remainingTime > 0) {
        BoostText->text(Config::TextMechanic::PrintTimeSpan(static_cast<std::int32_t>(remainingTime), true, true));
        if (button != nullptr) button->interactable(false);
        return;
    }
    remainingTime = 0;
    // Cleared before the redraw, which would otherwise keep the button disabled and the old
    // countdown text in place.
    BoostActive->setValue(false);
    OnCountChanged(BoostCount->getValue());
    StopBoost();
}

} // namespace Quorlan::Tapstride::Boost
