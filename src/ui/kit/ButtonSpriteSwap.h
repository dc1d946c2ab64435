#pragma once

#include "engine/res/SpriteHandle.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class Image;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Kit {

/// Shows a button's picture for its state: Normal while it can be used, Disabled while not. The colour
/// tint alone would turn an orange button brown; the style asks for grey.
class ButtonSpriteSwap final : public Engine::ComponentOf<ButtonSpriteSwap> {
public:
    // Editor fields; resources and widgets of the same object, not owned.
    Engine::SpriteHandle Normal;
    Engine::SpriteHandle Disabled;

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    Engine::Button* button = nullptr;
    Engine::Image* image = nullptr;
};

} // namespace Quorlan::Tapstride::Kit
