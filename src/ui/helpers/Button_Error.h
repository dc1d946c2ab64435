#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Button.h"

/// Makes the button on its object show `text` in an error box (GUIHelper::ShowError) when clicked.
class Button_Error final : public Quorlan::Tapstride::Engine::ComponentOf<Button_Error> {
public:
    Button_Error() = default;
    /// A copy starts without the listener; its own Start adds one to its own button.
    Button_Error(const Button_Error& other) : ComponentOf(other), text(other.text) {}

    /// What the error box says (editor field).
    std::string text;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The button may go before this component does.
    Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::Button> button;
    Quorlan::Tapstride::Engine::ListenerToken listener = 0;
};
