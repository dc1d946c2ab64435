#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/events/EventHandlers.h"

namespace Quorlan::Tapstride::Config {
class ConVarFloat;
}

namespace Quorlan::Tapstride::Engine {
class GameObject;
class RectTransform;
} // namespace Quorlan::Tapstride::Engine

/// The scrubbing brush of combo mode; the combo bar enables it when combo mode starts and disables it when
/// it ends. While enabled, a brush follows the first finger, leans with its vertical motion, cleans the
/// dirt overlay by the distance travelled and pays a fifth of a second's income (with the accessory bonus,
/// at least 1) for every half unit of travel, at most once a frame. Where the finger is does not matter.
///
/// Travel is measured in the 640 x 960 reference units the game's tuning is written for.
class ClearShoe final : public Quorlan::Tapstride::Engine::ComponentOf<ClearShoe>,
                        public Quorlan::Tapstride::Engine::IPointerEnterHandler,
                        public Quorlan::Tapstride::Engine::IPointerExitHandler {
public:
    static constexpr Quorlan::Tapstride::Engine::Vector2 ReferenceResolution{640, 960};
    /// Travel (reference units) beyond which a payout is due.
    static constexpr float TravelPerPayout = 0.5F;
    /// The brush's lean stays within these degrees.
    static constexpr float MinTilt = -10;
    static constexpr float MaxTilt = 20;

    // Editor fields.
    const Quorlan::Tapstride::Engine::GameObject* BrushTemplate = nullptr;

    /// Leans the brush by the frame's vertical movement (see the source for the exact rule).
    void RotateBlade(Quorlan::Tapstride::Engine::Vector2 delta);
    /// Pays once the travel since the last payout is beyond half a unit, and starts counting again.
    void CheckPosition();

    void OnPointerEnter(Quorlan::Tapstride::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Quorlan::Tapstride::Engine::PointerEventData& eventData) override;

    [[nodiscard]] bool UnderShoe() const { return underShoe; }
    /// The brush of the current touch, or null.
    [[nodiscard]] Quorlan::Tapstride::Engine::GameObject* Brush() const { return brush.get(); }
    /// Travel since the last payout.
    [[nodiscard]] float Distance() const { return distance; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void CreateBrush(Quorlan::Tapstride::Engine::Vector2 at);
    void DestroyBrush();
    void Scrub(Quorlan::Tapstride::Engine::Vector2 delta);

    bool underShoe = false;
    Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::GameObject> brush;
    Quorlan::Tapstride::Engine::RectTransform* brushRectTransform = nullptr;
    Quorlan::Tapstride::Config::ConVarFloat* pointsPerClick = nullptr;
    Quorlan::Tapstride::Config::ConVarFloat* cv_accessoriesbonus = nullptr;
    float distance = 0;
};
