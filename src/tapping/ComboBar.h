#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Config {
class ConVarBool;
}

namespace Quorlan::Tapstride::Engine {
class Animator;
class Button;
class GameObject;
class Image;
} // namespace Quorlan::Tapstride::Engine

class ClearShoe;

/// The bar under the main sneaker that fills with taps. Once full, its start button begins combo mode: for
/// ComboTime seconds the shoe-cleaning brush is on and the bar drains; at the end the player gets 5
/// experience points. States: filling -> ready (bar full) -> combo -> filling. Nothing of the bar is saved;
/// "clean_shoe_arrow" remembers that the hints around the first combo have been shown.
///
/// The editor fields are set before the object becomes active; MaxClickToCombo is expected to be at least
/// 1 and ComboTime above 0. Main thread only.
class ComboBar final : public Quorlan::Tapstride::Engine::ComponentOf<ComboBar> {
public:
    /// The start button's animator states: ready to start, and back to rest when combo mode ends.
    static constexpr const char* ReadyState = "soap_button";
    static constexpr const char* RestState = "nothing";

    /// The bar of the loaded main scene: set when it is created, cleared when it goes.
    [[nodiscard]] static ComboBar* Instance();

    ComboBar() = default;
    ComboBar(const ComboBar&) = delete;

    // Editor fields.
    float MaxClickToCombo = 50;
    float ComboTime = 10;
    /// The hint that points at the start button when the bar is first full.
    Quorlan::Tapstride::Engine::GameObject* ComboWindow = nullptr;
    Quorlan::Tapstride::Engine::Image* Fillbar = nullptr;
    /// Animator of the start button.
    Quorlan::Tapstride::Engine::Animator* animator = nullptr;
    Quorlan::Tapstride::Engine::Button* button = nullptr;
    /// The hint shown during the first combo.
    Quorlan::Tapstride::Engine::GameObject* Arrow = nullptr;

    /// One accepted tap on the main sneaker. Does nothing during combo mode.
    void Click();
    /// The start button's listener: begins combo mode when the bar is full, else does nothing.
    void StartCombo();

    [[nodiscard]] bool IsCombo() const { return _IsCombo; }
    /// 1 for an empty bar up to 2 for a full one; only the dirt overlay reads it.
    [[nodiscard]] float Multiplier() const { return actualClick / MaxClickToCombo + 1; }
    [[nodiscard]] bool CanStartCombo() const { return canStartCombo; }
    [[nodiscard]] float ActualClick() const { return actualClick; }
    /// Seconds of combo mode left.
    [[nodiscard]] float ComboTimeLeft() const { return comboStartTime; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(Quorlan::Tapstride::Engine::GameObject* hint, bool visible);
    void Play(const char* state);
    void EndCombo();

    ClearShoe* clearShoe = nullptr;
    Quorlan::Tapstride::Config::ConVarBool* cv_cleanShoeArrow = nullptr;
    Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::Button> listenedButton;
    Quorlan::Tapstride::Engine::ListenerToken startListener = 0;
    bool _IsCombo = false;
    float actualClick = 0;
    float comboStartTime = 0;
    bool canStartCombo = false;
};
