/*
 * Animates one pooled effect object from each showing to its hiding. OnEnable resets the clock,
 * scale and colour and throws the body; FixedUpdate then drives scale, spin and fade from
 * spawnTime and deactivates the object, and OnDisable raises Hide. Awake must have run first, as
 * it finds the components and the starting scale.
 */
#include "tapping/MicroShoeEffect.h"

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tapping/RandomThrow.h"

namespace Engine = Quorlan::Tapstride::Engine;

namespace {

// One throw per showing: a random push up and to either side, and a spin either way.
constexpr int MicroShoeSpinLimit = 200;
constexpr float MicroShoeLowestPush = 0.5F;
constexpr float GrowSeconds = 1;
constexpr float ScaleRate = 5;
constexpr float MicroShoeFadeFrom = 1.5F;
constexpr float HideAfter = 2;

} // namespace

void MicroShoeEffect::Awake() {
    if (OnlyDisable) return;
    Engine::GameObject& object = gameObject();
    if (object.childCount() > 0) render = object.GetChild(0).GetComponent<Engine::Image>();
    rigid = object.GetComponent<Engine::Rigidbody2D>();
    // Kept because FixedUpdate overwrites the scale; OnEnable restores it so that a reused object
    // starts at the template's size.
    startScale = object.rectTransform().localScale();
}

void MicroShoeEffect::OnEnable() {
    spawnTime = 0;
    if (OnlyDisable) return;
    gameObject().rectTransform().localScale(startScale);
    z_rotate = RandomThrow::Spin(MicroShoeSpinLimit);
    const Engine::Vector2 push = RandomThrow::Push(MicroShoeLowestPush);
    if (rigid) {
        rigid->WakeUp();
        rigid->AddForce(push, Engine::ForceMode2D::Force);
    }
    if (render) render->color(Engine::Color::white());
}

void MicroShoeEffect::FixedUpdate() {
    if (!OnlyDisable) {
        const float step = Engine::Time::deltaTime();
        if (render) {
            // The picture fills its parent whatever the template left in it.
            render->rectTransform().anchoredPosition({0, 0});
            render->rectTransform().sizeDelta({0, 0});
        }
        spawnTime += step;
        Engine::RectTransform& rect = gameObject().rectTransform();
        // Growth and shrinking use the same rate, so a scale of 1 climbs to about 6 after one
        // second and is back near 1 at two.
        const float scale = rect.localScale().x + step * (spawnTime < GrowSeconds ? ScaleRate : -ScaleRate);
        rect.localScale({scale, scale});
        if (gameObject().childCount() > 0) {
            Engine::RectTransform& picture = gameObject().GetChild(0).rectTransform();
            picture.localRotation(picture.localRotation() + z_rotate * step);
        }
        // Only the picture spins; the body stays upright.
        if (rigid) rigid->rotation(0);
        // Alpha is 1 at 1.5 seconds, 0.5 at 1.75 and 0 at 2, just when the object is hidden.
        if (spawnTime > MicroShoeFadeFrom && render) render->color({1, 1, 1, 1 - 2 * (spawnTime - MicroShoeFadeFrom)});
    }
    // With OnlyDisable set, spawnTime stays 0 and this is not reached.
    if (spawnTime >= HideAfter) gameObject().SetActive(false);
}

void MicroShoeEffect::OnDisable() {
    if (!OnlyDisable && rigid) rigid->Sleep();
    // Raised with OnlyDisable too, and after the body is put to sleep, so listeners get an object
    // already at rest.
    Hide.InvokeCatching(gameObject());
}
