#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine
namespace Quorlan::Tapstride::Helpers::UI {
class IWindowStack;
}
namespace Quorlan::Tapstride::Skins {
class Skin;
}

namespace Quorlan::Tapstride::Popups {

/// The first shoe: once the first run's daily reward has gone, the player picks one of three skins, which is
/// given free and put on. After that ("skin_chosen" is saved) it removes itself at every start.
///
/// Sits on an object that stays active (the window it opens is `Popup`). Main thread only.
class Popup_FirstShoe final : public Engine::ComponentOf<Popup_FirstShoe> {
public:
    Popup_FirstShoe() = default;
    Popup_FirstShoe(const Popup_FirstShoe&) = delete;

    // Editor fields, set by the scene builder.
    Engine::GameObject* Popup = nullptr;
    /// Skin keys ("street_camo"), left to right.
    std::array<std::string, 3> shoesName;
    Engine::Button* Select = nullptr;
    /// One choice: child 0 the button, whose child 0 is the selection marker and child 1 the skin's picture.
    const Engine::GameObject* choiceTemplate = nullptr;
    Engine::GameObject* destination = nullptr;
    Helpers::UI::IWindowStack* Windows = nullptr;

    void OnClick(std::size_t id);
    /// Gives and wears the selected skin, and closes the choice for good.
    void SelectShoe();

    [[nodiscard]] std::size_t SelectedId() const { return selected_id; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void AfterDailyReward(const Config::Value& newValue);
    void Marker(std::size_t id, bool shown);
    void Remove();

    std::array<Engine::GameObject*, 3> choiceObjects{};
    std::array<Skins::Skin*, 3> skins{};
    std::size_t selected_id = 0;
    bool built = false;
    bool chosen = false;
    Engine::Subscription dailyRewardTaken;
};

} // namespace Quorlan::Tapstride::Popups
