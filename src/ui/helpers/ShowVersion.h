#pragma once

#include "engine/scene/Component.h"

/// Fills the app's version into its element's text, which holds the pattern ("v{0}"), and removes itself.
class ShowVersion final : public Quorlan::Tapstride::Engine::ComponentOf<ShowVersion> {
protected:
    void Start() override;
};
