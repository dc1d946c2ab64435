#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Player {

class PlayerAccount;

/// Makes a level-up seen: when "player_lvl" rises the level badge swells and settles again, and the level
/// bar shows its numbers (experience on the bar / experience the next level needs) for a few seconds.
/// Lives beside the account it reads; Badge and Numbers are editor fields (either may be left null), and
/// Numbers starts hidden.
class LevelUpDisplay final : public Engine::ComponentOf<LevelUpDisplay> {
public:
    static constexpr float PulseSeconds = 0.6f;
    static constexpr float PulseScale = 1.35f;
    static constexpr float NumbersSeconds = 3;

    Engine::GameObject* Badge = nullptr;
    Engine::Text* Numbers = nullptr;

    /// Seconds the numbers still show; 0 while they are hidden.
    [[nodiscard]] float NumbersLeft() const { return numbersLeft; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Celebrate();
    void ShowNumbers();
    static Engine::Routine Pulse(LevelUpDisplay* display);

    PlayerAccount* account = nullptr;
    Engine::Subscription levelChanged;
    float numbersLeft = 0;
    bool pulsing = false;
};

} // namespace Quorlan::Tapstride::Player
