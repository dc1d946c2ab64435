/*
 * Builds a pair of pillars in code and reuses the same objects each time the pair comes round.
 * Construction makes the two pillars, then the scoring gate, and ends with RelocalizationPair,
 * which picks a random gap, stretches the pillars around it through their anchors and refits their
 * colliders. Between placements MoveToLeftBy shifts the parent object, and pillars, gate and gold
 * bar travel with it as its parts. Sizes come from PlayArea, and after Dispose the stored pointers
 * must not be used.
 */
#include "minigames/flappy/ObstaclePair.h"

#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/flappy/GoldBar.h"

namespace Quorlan::Tapstride::Minigames::FlappySneaker {

Engine::Vector2 PlayArea() {
    const Config::Settings& settings = Config::Settings::Instance();
    return {static_cast<float>(settings.getInt("screen_width")), static_cast<float>(settings.getInt("screen_height"))};
}

Obstacle::Obstacle(Engine::GameObject& sceneObject)
    : object(&sceneObject), graphic(nullptr), rectTransform(&sceneObject.rectTransform()), box(nullptr) {
    object->tag("Obstacle");
    graphic = &object->AddComponent<Engine::Image>();
    graphic->sprite(Engine::Resources::LoadSprite(SpritePath));
    graphic->type(Engine::ImageType::Sliced);
    graphic->raycastTarget(false);
    box = &object->AddComponent<Engine::BoxCollider2D>();
}

void Obstacle::ChangeLocalization(Engine::Vector2 min, Engine::Vector2 max) {
    rectTransform->anchorMin(min);
    rectTransform->anchorMax(max);
    rectTransform->anchoredPosition({0, 0});
    rectTransform->sizeDelta({0, 0});
    RecalculateCollider();
}

void Obstacle::RecalculateCollider() {
    const Engine::Vector2 area = PlayArea();
    // The collider does not take its size from the anchors, so it is worked out from the same
    // fractions. A band from 0.8 to 1 in an area 1000 high gives a box 200 high. The width factor
    // must match the one the pair's constructor uses for its own width.
    box->size({area.x * 0.15F, area.y * (rectTransform->anchorMax().y - rectTransform->anchorMin().y)});
    box->offset({0, 0});
}

void Obstacle::Dispose() {
    Engine::Destroy(object);
}

// GenerateObstacle adds children to `object`, so that member has to stay declared before upper and
// lower in the class.
ObstaclePair::ObstaclePair(Engine::GameObject& sceneObject)
    : object(&sceneObject), rectTransform(&sceneObject.rectTransform()), upper(GenerateObstacle(true)),
      lower(GenerateObstacle(false)) {
    const Engine::Vector2 area = PlayArea();
    rectTransform->anchorMin({0, 0});
    rectTransform->anchorMax({0, 1});
    rectTransform->sizeDelta({area.x * 0.15F, 0});
    // The scoring gate: a thin trigger across the middle of the pair.
    auto& gate = object->AddComponent<Engine::BoxCollider2D>();
    gate.isTrigger(true);
    gate.size({GateWidth, area.y * 0.9F});
    object->tag("GivePoint");
    RelocalizationPair(false);
}

Obstacle ObstaclePair::GenerateObstacle(bool up) {
    Engine::GameObject& child = object->AddChild("Obstacle");
    if (up) {
        // The same pillar hangs from the top: turned half round, and mirrored back so it is not reversed.
        child.rectTransform().localRotation(180);
        child.rectTransform().localScale({-1, 1});
    }
    return Obstacle(child);
}

void ObstaclePair::RelocalizationPair(bool generateGoldBar) {
    rectTransform->anchoredPosition({PlayArea().x, 0});
    // r is the upper pillar's share of the height. With r = 0.2 the upper pillar fills 0.8 to 1
    // and the lower one 0 to 0.5, and a gold bar goes 0.2 + 0.15 = 0.35 from the top, the middle
    // of the gap. Even at r = 0.6 the lower pillar keeps 0.1.
    r = Engine::Random::Range(0.1F, 0.6F);
    upper.ChangeLocalization({0, 1 - r}, {1, 1});
    lower.ChangeLocalization({0, 0}, {1, 1 - r - Gap});
    if (Engine::GameObject* old = bar.get()) Engine::Destroy(old);
    bar.reset();
    if (generateGoldBar) GenerateGoldBar(r + Gap / 2);
}

void ObstaclePair::GenerateGoldBar(float position) {
    Engine::Log::Info("goldbar");
    Engine::GameObject& gold = object->AddChild("GoldBar");
    // Switched on again once it is complete: GoldBar's Awake looks for the Image to tint, so the
    // Image has to be there first.
    gold.SetActive(false);
    auto& image = gold.AddComponent<Engine::Image>();
    image.sprite(Engine::Resources::LoadSprite(GoldBarSpritePath));
    image.raycastTarget(false);
    Engine::RectTransform& rect = gold.rectTransform();
    rect.anchorMin({0.5F, 1 - position});
    rect.anchorMax({0.5F, 1 - position});
    rect.anchoredPosition({0, 0});
    rect.sizeDelta({60, 60});
    auto& box = gold.AddComponent<Engine::BoxCollider2D>();
    box.isTrigger(true);
    box.size({60, 60});
    gold.AddComponent<GoldBar>();
    gold.SetActive(true);
    bar = &gold;
}

void ObstaclePair::MoveToLeftBy(float v) {
    Engine::Vector2 at = rectTransform->anchoredPosition();
    at.x -= v;
    rectTransform->anchoredPosition(at);
}

float ObstaclePair::GetHorizontalPosition() const {
    return rectTransform->anchoredPosition().x;
}

Engine::GameObject* ObstaclePair::goldbar() const {
    return bar.get();
}

void ObstaclePair::Dispose() {
    upper.Dispose();
    lower.Dispose();
    Engine::Destroy(object);
}

} // namespace Quorlan::Tapstride::Minigames::FlappySneaker
