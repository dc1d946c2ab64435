#pragma once

#include "engine/scene/Component.h"

/// The developer console of test builds. Players never see it: at start it removes the console's UI, its
/// log text and itself.
class Console final : public Quorlan::Tapstride::Engine::ComponentOf<Console> {
public:
    // Editor fields.
    Quorlan::Tapstride::Engine::GameObject* ConsoleUI = nullptr;
    Quorlan::Tapstride::Engine::GameObject* LogText = nullptr;

    void RemapReferences(const Quorlan::Tapstride::Engine::ReferenceMap& map) override;

protected:
    void Start() override;
};
