#pragma once

#include "engine/scene/Component.h"

/// Marks an element that only belongs in editor and desktop test runs of a phone game: it removes its
/// object as soon as it is created.
class DestroyOnPhone final : public Quorlan::Tapstride::Engine::ComponentOf<DestroyOnPhone> {
protected:
    void Awake() override;
};
