#pragma once

#include "engine/scene/GameObject.h"
#include "support/GameFixture.h"
#include "ui/helpers/ErrorCanvas.h"
#include "ui/helpers/MessageBoxTemplate.h"

namespace Quorlan::Tapstride::Testing {

/// The game fixture with what the main scene's builder adds for the UI helpers: the message-box template
/// and, unless a test asks for a scene without it, the "ErrorCanvas" last among the roots.
class UIHelpersFixture : public GameFixture {
protected:
    explicit UIHelpersFixture(bool withErrorCanvas = true) {
        Helpers::UI::MessageBoxTemplate::Register();
        if (withErrorCanvas) errorCanvas = &Helpers::UI::ErrorCanvas::Create(scene);
    }

    /// The centre of the canvas, where message boxes open.
    static constexpr Engine::Vector2 Centre{320, 480};

    Engine::GameObject* errorCanvas = nullptr;
};

} // namespace Quorlan::Tapstride::Testing
