#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "player/VariableType.h"
#include "skins/screen/SkinTiles.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

namespace Quorlan::Tapstride::Skins {

/// The skins of one pack, two tiles to a line: each with its picture, both prices (a skin costs its box
/// price and its gold price together), an owned and a selected marker. A tap buys an unowned skin the purse
/// covers and wears it, or wears an owned one; the prices turn grey for whatever the purse is short of.
///
/// One at a time: the screen registers itself as Instance when it wakes (the pack list wakes it) and forgets
/// itself when it is destroyed, so the next load of the main scene builds a new one. Tiles are pooled: the
/// screen keeps as many as the largest pack shown so far. Anything that wants to show a pack (the pack list,
/// a first-run chooser) calls PreparePopup once the window is on the stack.
class Popup_Skin2 final : public Engine::ComponentOf<Popup_Skin2> {
public:
    /// The live screen, or null.
    [[nodiscard]] static Popup_Skin2* Instance();

    // Editor fields, set by the scene builder; none is owned here.
    Engine::GameObject* Destination = nullptr;
    const Engine::GameObject* Template = nullptr;
    /// The grid the tiles sit in; its height is set to fit them.
    Engine::GameObject* Viewport = nullptr;
    /// One line of tiles and the gap between lines, in canvas units.
    float LineHeight = 230;
    float LineSpacing = 16;
    /// Price colours: affordable, and short of that currency.
    Engine::Color colorEnabled{1, 1, 1, 1};
    Engine::Color colorDisabled{0.8f, 0.8f, 0.8f, 1};

    /// Shows these skins (limited ones only once owned) and colours their prices for the current purse.
    void PreparePopup(const std::vector<Skin*>& skins);
    /// Charges both prices, owns and wears the skin; does nothing at all when either currency falls short.
    void BuySkin(SkinTile& element, Skin& skin);
    /// Wears the skin and redraws every tile, so the selected marker moves.
    void SelectSkin(SkinTile& element, Skin& skin);
    /// Recolours the prices of the unowned skins shown while the screen is open.
    void OnAccountChanged(Player::VariableType type, float delta, float count);

    /// Experience a purchase gives: a fifth of the gold price, to the nearest (halves to even), at least 1.
    [[nodiscard]] static int ExperienceFor(int goldCost);
    /// Height of the grid holding `tiles` tiles, two to a line.
    [[nodiscard]] float GridHeight(std::size_t tiles) const;

    [[nodiscard]] const std::vector<SkinTile>& UsedRows() const { return usedRows; }
    [[nodiscard]] std::size_t PooledRows() const { return freeRows.size() + usedRows.size(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    SkinTile PrepareRow();
    void FillRow(SkinTile& element, Skin& skin);
    void NormalizeRow(SkinTile& element);
    void Recolour(SkinTile& element, Player::VariableType type, float count) const;
    /// The tile in use showing this skin (tiles move in the vector, so handlers find theirs by skin).
    SkinTile* TileOf(const Skin& skin);

    std::vector<SkinTile> freeRows;
    std::vector<SkinTile> usedRows;
    Engine::Subscription accountChanged;
};

} // namespace Quorlan::Tapstride::Skins
