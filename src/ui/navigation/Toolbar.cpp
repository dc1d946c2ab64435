#include "ui/navigation/Toolbar.h"

#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Helpers::UI {

namespace {
Toolbar* current = nullptr;
}

Toolbar* Toolbar::Instance() {
    return current;
}

Toolbar::~Toolbar() {
    if (current == this) current = nullptr;
}

void Toolbar::Awake() {
    current = this;
}

void Toolbar::OnDestroy() {
    if (current == this) current = nullptr;
}

void Toolbar::Hide() {
    gameObject().SetActive(false);
    OnChangeState.Invoke(false);
}

void Toolbar::Show() {
    gameObject().SetActive(true);
    OnChangeState.Invoke(true);
}

} // namespace Quorlan::Tapstride::Helpers::UI
