#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/flappy/ObstaclePair.h"

namespace Quorlan::Tapstride::Engine {
class AudioSource;
class GameObject;
class RawImage;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Minigames::FlappySneaker {

class Scoreboard;
class ShoeBird;

/// The flight minigame: a run starts each time its object is enabled (opening the minigame, playing
/// again) and ends when it is disabled. Two pairs of pillars scroll in from the right once the first tap
/// has come, faster with every point, and come round again at the right edge; every fifth time round a
/// pair carries a gold bar.
///
/// The pillars move in the physics steps, not per frame, so where they are when the sneaker meets them
/// does not depend on the frame rate. The background only looks, and scrolls per frame.
class FlappySneakerGameManager final : public Engine::ComponentOf<FlappySneakerGameManager> {
public:
    /// Scroll speed added by each point, in units per second.
    static constexpr float SpeedPerPoint = 3;

    FlappySneakerGameManager() = default;
    // The pairs belong to one run on one object.
    FlappySneakerGameManager(const FlappySneakerGameManager&) = delete;
    FlappySneakerGameManager& operator=(const FlappySneakerGameManager&) = delete;

    // Editor fields.
    Engine::Text* ScoreText = nullptr;
    Engine::Text* GoldCount = nullptr;
    Engine::Text* GlobalGoldCount = nullptr;
    Scoreboard* scoreboard = nullptr;
    ShoeBird* player = nullptr;
    Engine::RawImage* background = nullptr;
    /// Where the pillars go: a child drawn under the sneaker and the top bar (this object if none).
    Engine::GameObject* Field = nullptr;
    float moveSpeed = 200;
    /// Played for every point, when sounds are on.
    Engine::AudioSource* PointSound = nullptr;

    [[nodiscard]] bool IsStartedGame() const { return isStartedGame; }
    void IsStartedGame(bool value) { isStartedGame = value; }
    void StartGame() { isStartedGame = true; }
    void Die();
    void RestartGame();
    void GivePoint();
    void ReturnToMainGame();
    /// Adds to the run's gold bars; a count of 0 or less is refused (std::out_of_range "Count <= 0").
    void TakeGoldBar(int count);
    void MoveBackground(float speed);

    /// Scroll speed now, in units per second.
    [[nodiscard]] float Speed() const;
    [[nodiscard]] int ActualDistance() const { return actualDistance; }
    [[nodiscard]] int TakenGoldBars() const { return takenGoldBars; }
    [[nodiscard]] const std::vector<std::unique_ptr<ObstaclePair>>& Pairs() const { return pairs; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void CreateObstacles();
    std::unique_ptr<ObstaclePair> CreateNewPair();
    void RelocalizeObstacles();
    void ResetScoreboard();
    void KillObstacles();

    float WidthObstaclePair = 96;
    std::string ScoreTranslation = "{0}";
    std::vector<std::unique_ptr<ObstaclePair>> pairs;
    int actualDistance = 0;
    int takenGoldBars = 0;
    int generateGold = 0;
    bool isStartedGame = false;
};

} // namespace Quorlan::Tapstride::Minigames::FlappySneaker
