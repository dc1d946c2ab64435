#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "skins/screen/SkinTiles.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Image;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Skins {

/// The pack list: one tile per skin pack, showing the pack's first skin; a tap opens that pack's skins on
/// the window stack. Above the tiles, the sneaker as the player wears it now, refreshed whenever the list
/// comes back into view (the skins screen over it changes what is worn).
///
/// The tiles are built when the list first wakes, so the skins must be registered by then (the main
/// sneaker's PlayerController registers them). Waking also wakes the skins screen (Popup2) once, so that
/// Popup_Skin2::Instance() is there for anything that opens a pack.
class Popup_Skin1 final : public Engine::ComponentOf<Popup_Skin1> {
public:
    // Editor fields, set by the scene builder; none is owned here.
    Engine::GameObject* Destination = nullptr;
    const Engine::GameObject* Template = nullptr;
    /// The window of the skins screen.
    Engine::GameObject* Popup2 = nullptr;
    /// The picture of the skin worn now (may be null).
    Engine::Image* Worn = nullptr;

    /// Puts the skins screen on the stack and fills it with the pack's skins.
    void OpenPopup(const PackTile& element);

    [[nodiscard]] const std::vector<PackTile>& Tiles() const { return tiles; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    PackTile PrepareShopRow();
    void FillShopRow(PackTile& element);
    void ShowWorn();

    std::vector<PackTile> tiles;
};

} // namespace Quorlan::Tapstride::Skins
