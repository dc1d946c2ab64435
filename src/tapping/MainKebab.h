#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/res/SpriteHandle.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace Quorlan::Tapstride::Config {
class ConVarFloat;
class ConVarInteger;
} // namespace Quorlan::Tapstride::Config

namespace Quorlan::Tapstride::Engine {
class Animator;
class GameObject;
class Image;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

class MikroShoesPool;
class TextPool;

/// The big sneaker in the middle of the main screen. It pays the passive income once a full second has
/// gone by, and turns every accepted tap into cash, a lifetime tap count (with 1 experience point every
/// 600th tap), a chance of a gold bar, a combo-bar step, a little dirt, a tap animation, a particle burst,
/// a floating "+amount" text and a short vibration (when switched on).
///
/// The editor fields are set before the object becomes active. The animator and the sneaker picture sit on
/// the first child; the two templates are what the effect pools copy (see MikroShoesPool and TextPool).
/// Taps come from the event system; ITapGate decides whether one counts. Main thread only.
class MainKebab final : public Quorlan::Tapstride::Engine::ComponentOf<MainKebab>,
                        public Quorlan::Tapstride::Engine::IPointerClickHandler {
public:
    /// The animator state a tap plays.
    static constexpr std::string_view TapState = "tap";
    /// What gold bars found by tapping are booked as.
    static constexpr std::string_view GoldBarItemId = "Game click";

    MainKebab();
    ~MainKebab() override;

    // Editor fields.
    /// Found on the first child when the component starts, if not set.
    Quorlan::Tapstride::Engine::Animator* animator = nullptr;
    Quorlan::Tapstride::Engine::SpriteHandle GoldBarSprite;
    const Quorlan::Tapstride::Engine::GameObject* TapEffectTemplate = nullptr;
    const Quorlan::Tapstride::Engine::GameObject* TapTextTemplate = nullptr;
    /// A tap finds a gold bar with probability 1 / MaxChance; expected to be at least 1.
    std::int32_t MaxChance = 100;
    /// Found on the first child when the component starts, if not set.
    Quorlan::Tapstride::Engine::Image* SpriteImage = nullptr;

    /// The event system's click: counted when fewer than six fingers are down, the gate lets it through and
    /// it is the primary button. With no gate published it writes "ui manager null" and fails.
    void OnPointerClick(Quorlan::Tapstride::Engine::PointerEventData& eventData) override;

    /// One accepted tap at a pointer position (canvas units, as the event system reports them).
    void Click(Quorlan::Tapstride::Engine::Vector2 pos);
    /// Pays one tap: a tenth of a second's income with the accessory bonus, at least 1, rounded half to even.
    /// Returns that amount, before the time boost doubles what reaches the balance.
    float AddCash();
    void GeneratePoint(float cash);
    void GenerateuKebab(Quorlan::Tapstride::Engine::Vector2 pos);
    void RandomGoldBar(Quorlan::Tapstride::Engine::Vector2 pos);

    /// Seconds gathered towards the next income payment.
    [[nodiscard]] float ActualTime() const { return actual_time; }
    [[nodiscard]] MikroShoesPool* PoolShoes() const { return poolShoes.get(); }
    [[nodiscard]] TextPool* Texts() const { return textPool.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    /// Takes the ConVars and the first child's animator and picture, and creates the pools. Runs at start,
    /// or at the first tap if the event system delivers one before Start.
    void Prepare();
    void TakeConVars();

    std::unique_ptr<MikroShoesPool> poolShoes;
    std::unique_ptr<TextPool> textPool;
    Quorlan::Tapstride::Config::ConVarFloat* cv_pointPerSecond = nullptr;
    Quorlan::Tapstride::Config::ConVarFloat* cv_accessoriesbonus = nullptr;
    Quorlan::Tapstride::Config::ConVarInteger* total_click = nullptr;
    float actual_time = 0;
};
