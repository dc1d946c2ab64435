#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Engine {
class BoxCollider2D;
class GameObject;
class Image;
class RectTransform;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Minigames::FlappySneaker {

/// The play area's size in the interface's units, from the "screen_width" and "screen_height" settings.
[[nodiscard]] Engine::Vector2 PlayArea();

/// One pillar of a pair: a sliced picture filling a band of the pair's height, with a solid collider that
/// matches it.
class Obstacle {
public:
    static constexpr const char* SpritePath = "sprites/minigames/flappy/obstacle";

    explicit Obstacle(Engine::GameObject& object);
    /// Fills the band of the pair between the anchors `min` and `max`, collider included.
    void ChangeLocalization(Engine::Vector2 min, Engine::Vector2 max);
    void RecalculateCollider();
    void Dispose();

    [[nodiscard]] Engine::GameObject& sceneObject() const { return *object; }
    [[nodiscard]] Engine::BoxCollider2D& collider() const { return *box; }

private:
    Engine::GameObject* object;
    Engine::Image* graphic;
    Engine::RectTransform* rectTransform;
    Engine::BoxCollider2D* box;
};

/// Two pillars with a gap 0.3 of the height between them, and the scoring gate across the gap. Every
/// fifth time a pair comes round again its gap holds a gold bar.
class ObstaclePair {
public:
    static constexpr const char* GoldBarSpritePath = "sprites/minigames/flappy/gold_bar";
    static constexpr float Gap = 0.3F;
    static constexpr float GateWidth = 48;

    explicit ObstaclePair(Engine::GameObject& object);
    ObstaclePair(const ObstaclePair&) = delete;
    ObstaclePair& operator=(const ObstaclePair&) = delete;

    /// Back to the right edge with a new gap (its top between 0.4 and 0.9 of the height); a gold bar left
    /// in the old gap goes, and a new one is put in this gap when asked.
    void RelocalizationPair(bool generateGoldBar);
    /// A gold bar at `position` (from the top, as a fraction of the height).
    void GenerateGoldBar(float position);
    void MoveToLeftBy(float v);
    [[nodiscard]] float GetHorizontalPosition() const;
    void Dispose();

    /// The gap's lower and upper edges, as fractions of the height from the bottom.
    [[nodiscard]] float GapBottom() const { return 1 - r - Gap; }
    [[nodiscard]] float GapTop() const { return 1 - r; }
    [[nodiscard]] Engine::GameObject* goldbar() const;
    [[nodiscard]] Engine::GameObject& me() const { return *object; }
    [[nodiscard]] Obstacle& up() { return upper; }
    [[nodiscard]] Obstacle& down() { return lower; }

private:
    Obstacle GenerateObstacle(bool up);

    Engine::GameObject* object;
    Engine::RectTransform* rectTransform;
    Obstacle upper;
    Obstacle lower;
    float r = 0.1F;
    /// The gap's gold bar while it is there: it may be collected (destroyed) behind the pair's back.
    Engine::ObjectRef<Engine::GameObject> bar;
};

} // namespace Quorlan::Tapstride::Minigames::FlappySneaker
