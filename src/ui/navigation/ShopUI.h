#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/res/SpriteHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Image;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

/// A tab bar inside a window: one button per tab, and the selected tab's content is the only one shown.
/// Every tab's content is shown once when the bar is created, so that each is set up before it is first
/// selected; from the first frame the first tab is selected. At start only the first tab's button gets a
/// sprite: the others keep the picture set in the scene until the first click.
class ShopUI final : public Quorlan::Tapstride::Engine::ComponentOf<ShopUI> {
public:
    /// One tab. Any field may be left null; that piece of the tab is then left alone.
    struct Option {
        Quorlan::Tapstride::Engine::Button* button = nullptr;
        /// The button's picture while the tab is selected, and while another one is.
        Quorlan::Tapstride::Engine::SpriteHandle enabled;
        Quorlan::Tapstride::Engine::SpriteHandle disabled;
        /// The tab's content, shown only while the tab is selected.
        Quorlan::Tapstride::Engine::GameObject* onEnable = nullptr;
    };

    ShopUI() = default;
    /// A copy (a window made from a template) has the same tabs and has not wired their buttons yet.
    ShopUI(const ShopUI& other) : ComponentOf(other), options(other.options) {}
    ~ShopUI() override;

    /// The tabs, in bar order (editor field).
    std::vector<Option> options;

    /// Selects `selectedOption`: every tab is deselected, then this one is selected.
    void OnClick(const Option& selectedOption);

    void RemapReferences(const Quorlan::Tapstride::Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Select(const Option& option, bool selected);
    void RemoveClickListeners();

    struct Wiring {
        Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::Button> button;
        Quorlan::Tapstride::Engine::ListenerToken token = 0;
    };
    std::vector<Wiring> wired;
};
