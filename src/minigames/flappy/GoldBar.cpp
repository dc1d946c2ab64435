#include "minigames/flappy/GoldBar.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "minigames/flappy/ShoeBird.h"

namespace Quorlan::Tapstride::Minigames::FlappySneaker {

void GoldBar::Awake() {
    if (Engine::Random::Range(0, 100) <= 7) {
        goldCount = 2;
        if (auto* image = GetComponent<Engine::Image>()) image->color({0.55F, 1, 0.55F, 1});
    } else {
        goldCount = 1;
    }
    gameObject().tag("GoldBar");
}

void GoldBar::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (taken || !other.gameObject().CompareTag("Player")) return;
    // Destroying waits for the end of the frame; until then the bar must not pay again.
    taken = true;
    Engine::Destroy(gameObject());
    if (auto* bird = other.gameObject().GetComponent<ShoeBird>()) bird->TakeGold(goldCount);
}

} // namespace Quorlan::Tapstride::Minigames::FlappySneaker
