#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Engine {
class Button;
}

/// A developer control: its button fills the cash balance to the largest finite float. The main screen
/// need not show it.
class OneMilionDolar final : public Quorlan::Tapstride::Engine::ComponentOf<OneMilionDolar> {
public:
    OneMilionDolar() = default;
    OneMilionDolar(const OneMilionDolar&) = delete;

    /// Sets the cash through the account's setter, so the usual bookkeeping follows.
    void Click();

protected:
    /// Registers Click on the button of the same object.
    void Awake() override;
    void OnDestroy() override;

private:
    Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::Button> button;
    Quorlan::Tapstride::Engine::ListenerToken clickListener = 0;
};
