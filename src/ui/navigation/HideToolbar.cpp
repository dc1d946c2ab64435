#include "ui/navigation/HideToolbar.h"

#include "ui/navigation/Toolbar.h"

namespace Quorlan::Tapstride::Helpers::UI {

void HideToolbar::OnEnable() {
    if (Toolbar::Instance() != nullptr)
        HideTool();
    else
        Hidden = false;
}

void HideToolbar::Start() {
    if (!Hidden) HideTool();
}

void HideToolbar::OnDisable() {
    changeState.Reset();
    if (Toolbar* toolbar = Toolbar::Instance()) toolbar->Show();
}

void HideToolbar::OnChangeState(bool state) {
    if (!state) return;
    if (Toolbar* toolbar = Toolbar::Instance()) toolbar->Hide();
}

void HideToolbar::HideTool() {
    Toolbar* toolbar = Toolbar::Instance();
    if (toolbar == nullptr) return;
    toolbar->Hide();
    // Replaces any earlier subscription: Start may follow an OnEnable that already listens (the window was
    // hidden and shown again before its first frame), and a second listener would outlive the next hiding.
    changeState = toolbar->OnChangeState.Subscribe([this](bool state) { OnChangeState(state); });
}

} // namespace Quorlan::Tapstride::Helpers::UI
