/*
 * Enabling restarts the climb count, physics steps add to it, and the step that finds it full
 * deactivates the object, which leads through OnDisable to Hide.
 */
#include "tapping/OneKebabPoint.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine = Quorlan::Tapstride::Engine;

void OneKebabPoint::OnEnable() {
    maxDistance = 0;
}

void OneKebabPoint::FixedUpdate() {
    // Tested before moving, so the text may end up to one step's rise beyond distance.
    if (maxDistance >= distance) {
        gameObject().SetActive(false);
        return;
    }
    const float rise = speed * Engine::Time::deltaTime();
    Engine::RectTransform& rect = gameObject().rectTransform();
    rect.position(rect.position() + Engine::Vector2{0, rise});
    maxDistance += rise;
}

void OneKebabPoint::OnDisable() {
    Hide.InvokeCatching(gameObject());
}
