#pragma once

#include "engine/scene/Component.h"

/// Marks an element the Android build does without (this game's build is the Android one): it removes its
/// object at start.
class DestroyOnAndroid final : public Quorlan::Tapstride::Engine::ComponentOf<DestroyOnAndroid> {
protected:
    void Start() override;
};
