/*
 * Sets the image's alpha hit-test threshold to 0.1 on enable and back to 0 on disable; without an
 * Image it logs an error and changes nothing.
 */
#include "ui/helpers/AlphaButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Engine = Quorlan::Tapstride::Engine;

void AlphaButton::OnEnable() { Threshold(MinimumAlpha); }

void AlphaButton::OnDisable() { Threshold(0); }

void AlphaButton::Threshold(float value) {
    auto* image = GetComponent<Engine::Image>();
    if (image == nullptr) {
        Engine::Log::Error("AlphaButton on '" + gameObject().name() + "' has no Image");
        return;
    }
    image->alphaHitTestMinimumThreshold(value);
}
