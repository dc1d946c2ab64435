#pragma once

#include "engine/scene/Component.h"
#include "ui/helpers/IClickableButtons.h"

/// The close behaviour of the error box that GUIHelper::ShowError2 builds: a tap removes the box (the
/// object this sits on) with everything in it; a secondary click does nothing.
class ErrorButton final : public Quorlan::Tapstride::Engine::ComponentOf<ErrorButton>, public IClickableButtons {
public:
    void OnRightClickItem() override;
    void OnLeftClickItem() override;
};
