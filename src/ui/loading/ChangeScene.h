#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Engine {
class Button;
}

/// A button that switches to another scene: a click loads the scene named `scenename` in place of the
/// scenes now loaded. Expects a Button on its object. Main thread only.
class ChangeScene final : public Quorlan::Tapstride::Engine::ComponentOf<ChangeScene> {
public:
    // Editor field.
    std::string scenename;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Load() const;

    Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::Button> button;
    Quorlan::Tapstride::Engine::ListenerToken clickListener = 0;
};
