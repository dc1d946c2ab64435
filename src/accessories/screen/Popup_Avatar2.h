#pragma once

#include <functional>
#include <vector>

#include "accessories/screen/AvatarTiles.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Accessories {

/// The chooser: lists candidate items, each with its picture and a worn marker, and hands the one tapped
/// back to whoever asked, with the value it was given (the avatar's slot number). Choices are pooled.
class Popup_Avatar2 final : public Engine::ComponentOf<Popup_Avatar2> {
public:
    /// (the item tapped, the value given to PreparePopup)
    using Choice = std::function<void(Accessory&, int)>;

    // Editor fields, set by the scene builder; none is owned here.
    const Engine::GameObject* Template = nullptr;
    Engine::GameObject* Destination = nullptr;
    /// Shown instead of choices when there is nothing to choose (may be null).
    Engine::GameObject* Empty = nullptr;

    /// Takes off what the place being chosen for holds; shown only when PreparePopup is given a way to.
    Engine::Button* TakeOff = nullptr;

    /// Puts the chooser on the window stack and lists the items. `takeOff`, when given, is what the
    /// TakeOff button does (the place holds something the player may want to take off).
    void PreparePopup(const std::vector<Accessory*>& accessories, Choice call, int data,
                      std::function<void()> takeOff = {});
    /// Returns the choices to the pool and goes back to the screen below.
    void Clear();

    [[nodiscard]] const std::vector<ChoiceTile>& UsedObjects() const { return usedObjects; }

protected:
    void OnDisable() override;

private:
    static void SetListener(ChoiceTile& choice, const Choice& call, Accessory& accessory, int data);
    void ReturnChoices();

    std::vector<ChoiceTile> freeObjects;
    std::vector<ChoiceTile> usedObjects;
};

} // namespace Quorlan::Tapstride::Accessories
