/*
 * Counts taps towards a combo, then runs the combo as a countdown. Click fills the bar and sets
 * canStartCombo once it is full; the button's listener, StartCombo, spends that flag and sets
 * _IsCombo, which makes Click ignore taps and lets Update drain the bar until EndCombo pays the
 * experience and clears _IsCombo.
 */
#include "tapping/ComboBar.h"

#include "config/ConVarBool.h"
#include "config/GameSession.h"
#include "config/Settings.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/cleaning/ClearShoe.h"
#include "player/PlayerAccount.h"

namespace Engine = Quorlan::Tapstride::Engine;
namespace Config = Quorlan::Tapstride::Config;
using Quorlan::Tapstride::Player::PlayerAccount;

namespace {

/// Experience for seeing a combo through.
constexpr int ComboExperience = 5;

} // namespace

ComboBar* ComboBar::Instance() {
    return Config::GameSession::PublishedCurrent<ComboBar>();
}

void ComboBar::Awake() {
    Config::GameSession::Get().Publish(this);
    cv_cleanShoeArrow = &Config::Settings::Instance().getConVar<Config::ConVarBool>("clean_shoe_arrow");
    clearShoe = GetComponent<ClearShoe>();
    if (clearShoe) clearShoe->enabled(false);
    // Remembers which button got the listener, so that OnDestroy takes it off the same one even if
    // `button` is changed later.
    listenedButton = button;
    if (button) startListener = button->onClick.AddListener([this] { StartCombo(); });
}

void ComboBar::OnDestroy() {
    if (listenedButton) listenedButton->onClick.RemoveListener(startListener);
    Config::GameSession::WithdrawCurrent(this);
}

void ComboBar::Click() {
    if (_IsCombo) return;
    // With MaxClickToCombo at 50, the 49th tap stores 49 and shows 0.98; the 50th sets
    // canStartCombo and leaves actualClick at 49.
    const float a = actualClick + 1;
    if (a >= MaxClickToCombo) {
        // The bar stays one short of full; every further tap nudges the button again.
        canStartCombo = true;
        Play(ReadyState);
        if (!cv_cleanShoeArrow->getBool()) Show(ComboWindow, true);
        return;
    }
    actualClick = a;
    if (Fillbar) Fillbar->fillAmount(a / MaxClickToCombo);
}

void ComboBar::StartCombo() {
    if (!canStartCombo) return;
    canStartCombo = false;
    Show(ComboWindow, false);
    // Has to read the setting before the next line turns it on, or the arrow would be skipped in
    // the first combo too.
    if (!cv_cleanShoeArrow->getBool()) Show(Arrow, true);
    cv_cleanShoeArrow->setValue(Config::Value{true});
    _IsCombo = true;
    actualClick = 0;
    comboStartTime = ComboTime;
    if (Fillbar) Fillbar->fillAmount(1);
    if (clearShoe) clearShoe->enabled(true);
}

void ComboBar::Update() {
    if (!_IsCombo) return;
    actualClick = 0;
    comboStartTime -= Engine::Time::deltaTime();
    // With ComboTime at 10, 4 seconds in leaves 6 and a fill of 0.6.
    if (Fillbar) Fillbar->fillAmount(comboStartTime / ComboTime);
    if (comboStartTime <= 0) EndCombo();
}

void ComboBar::EndCombo() {
    _IsCombo = false;
    Play(RestState);
    PlayerAccount::Loaded("a combo").AddExperiencePoints(ComboExperience);
    Show(Arrow, false);
    if (clearShoe) clearShoe->enabled(false);
    Show(ComboWindow, false);
}

void ComboBar::Show(Engine::GameObject* hint, bool visible) {
    if (hint) hint->SetActive(visible);
}

void ComboBar::Play(const char* state) {
    if (animator) animator->Play(state);
}
