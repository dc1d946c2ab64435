/*
 * Start throws the body and schedules the destruction; Update then turns and fades the picture on
 * the first child, using the time it has added up. Motion belongs to the body and looks to the
 * child, and a missing body, child or image only drops its own part.
 */
#include "tapping/ShoarmaEffect.h"

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tapping/RandomThrow.h"

namespace Engine = Quorlan::Tapstride::Engine;

namespace {

// A slow tumble, and a push in any direction.
constexpr int ShoarmaSpinLimit = 30;
// The lower bound for y; -1 lets the push point down as well as up.
constexpr float ShoarmaLowestPush = -1;
constexpr float ShoarmaFadeFrom = 1.5F;

} // namespace

void ShoarmaEffect::Start() {
    z_rotate = RandomThrow::Spin(ShoarmaSpinLimit);
    Engine::GameObject& object = gameObject();
    if (object.childCount() > 0) render = object.GetChild(0).GetComponent<Engine::Image>();
    StartCoroutine(DestroyLater());
    rigid = object.GetComponent<Engine::Rigidbody2D>();
    if (rigid) rigid->AddForce(RandomThrow::Push(ShoarmaLowestPush), Engine::ForceMode2D::Force);
}

void ShoarmaEffect::Update() {
    spawnTime += Engine::Time::deltaTime();
    Engine::GameObject& object = gameObject();
    // A fixed turn per frame: the spin is part of the look, not of the motion.
    if (object.childCount() > 0) {
        Engine::RectTransform& picture = object.GetChild(0).rectTransform();
        picture.localRotation(picture.localRotation() + z_rotate);
    }
    // Reset every frame so that physics cannot tilt the object and the visible turn comes from the
    // child alone.
    if (rigid) rigid->rotation(0);
    // Alpha is 1 at 1.5 seconds, 0.5 at 1.75 and 0 at 2, when DestroyLater ends the object; the
    // factor 2 therefore has to change along with LifeSeconds or ShoarmaFadeFrom.
    if (spawnTime > ShoarmaFadeFrom && render) render->color({1, 1, 1, 1 - 2 * (spawnTime - ShoarmaFadeFrom)});
}

Engine::Routine ShoarmaEffect::DestroyLater() {
    co_await Engine::WaitForSeconds{LifeSeconds};
    Engine::Destroy(gameObject());
}
