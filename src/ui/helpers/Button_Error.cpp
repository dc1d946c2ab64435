#include "ui/helpers/Button_Error.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/helpers/GUIHelper.h"

namespace Engine = Quorlan::Tapstride::Engine;

void Button_Error::Start() {
    button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Error("Button_Error on '" + gameObject().name() + "' has no Button");
        return;
    }
    listener = button->onClick.AddListener([this] { GUIHelper::ShowError(text); });
}

void Button_Error::OnDestroy() {
    // The button may stay when only this component goes; its listener must not call into a deleted object.
    if (button) button->onClick.RemoveListener(listener);
    button.reset();
}
