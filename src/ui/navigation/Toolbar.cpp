/*
 * Publishes the toolbar in the game session from Awake until it is destroyed, and switches its
 * object before telling listeners.
 */
#include "ui/navigation/Toolbar.h"

#include "config/GameSession.h"
#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Helpers::UI {

Toolbar* Toolbar::Instance() {
    return Config::GameSession::PublishedCurrent<Toolbar>();
}

Toolbar::~Toolbar() {
    Config::GameSession::WithdrawCurrent(this);
}

void Toolbar::Awake() {
    Config::GameSession::Get().Publish(this);
}

void Toolbar::OnDestroy() {
    Config::GameSession::WithdrawCurrent(this);
}

void Toolbar::Hide() {
    gameObject().SetActive(false);
    OnChangeState.Invoke(false);
}

// A listening HideToolbar answers by calling Hide(), so the bar may be hidden again before this
// returns.
void Toolbar::Show() {
    gameObject().SetActive(true);
    OnChangeState.Invoke(true);
}

} // namespace Quorlan::Tapstride::Helpers::UI
