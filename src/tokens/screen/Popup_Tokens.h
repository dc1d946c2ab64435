#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/res/SpriteHandle.h"
#include "engine/scene/Component.h"
#include "shop/ShopObject.h"
#include "tokens/screen/ResearchPopup.h"
#include "tokens/screen/TokenObject.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Tokens {

/// The research screen: one row per upgrade with five level cells (price, duration, a start button on the
/// next level), and the research popup over the list while a research runs.
///
/// Rows and popup are built when the component wakes (the window's first showing); the player account and
/// the managers must exist by then. The research itself completes through TokensManagement::CheckUpgrades
/// whether this screen is open or not; the popup's countdown runs only while the screen is active.
/// Holds subscriptions, so it is placed by the scene builder, never copied from a template.
class Popup_Tokens final : public Engine::ComponentOf<Popup_Tokens> {
public:
    static constexpr float RowHeight = 267.83f;

    Popup_Tokens() = default;

    // Editor fields, set by the scene builder; none is owned here.
    const Engine::GameObject* RowTemplate = nullptr;
    /// Parent of the rows; its height is set to fit them.
    Engine::GameObject* Destination = nullptr;
    /// Level pictures, index = research level (at least six: 0 to 5).
    std::vector<Engine::SpriteHandle> Tokens;
    /// The window's close button, handed to the research popup.
    Engine::Button* CloseButton = nullptr;

    void OnNewUpdateStart();
    void OnUpdateCompleted();
    /// Shows the popup for the running research, if any.
    void CheckUpgrade();
    void ReloadAll();

    [[nodiscard]] ResearchPopup* researchPopup() const { return popup.get(); }
    [[nodiscard]] const std::vector<std::unique_ptr<TokenObject>>& tokenObjects() const { return rows; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] const Engine::Sprite* LevelSprite(std::int32_t level) const;

    /// The rows' records point into it, so it is kept as long as they are.
    std::vector<Shop::ShopObject> catalogue;
    std::unique_ptr<ResearchPopup> popup;
    /// Held by pointer: the cells' buttons call back into their records, which must not move.
    std::vector<std::unique_ptr<TokenObject>> rows;
    Engine::Subscription newUpdateStart;
    Engine::Subscription updateCompleted;
};

} // namespace Quorlan::Tapstride::Tokens
