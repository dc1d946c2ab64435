/*
 * Turns taps into jumps and physics contacts into calls on the game manager found on the parent
 * object. Update notes a tap and FixedUpdate spends it, with jumpPending as the hand-over between
 * them. The body is kinematic from OnEnable until the first jump, which also marks the game as
 * started. Scoring, gold and the end of the run are left to the manager; without one the sneaker
 * still jumps.
 */
#include "minigames/flappy/ShoeBird.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/flappy/FlappySneakerGameManager.h"
#include "skins/PlayerController.h"
#include "skins/Skin.h"

namespace Quorlan::Tapstride::Minigames::FlappySneaker {

void ShoeBird::Awake() {
    if (Engine::GameObject* parent = gameObject().parent()) gm = parent->GetComponent<FlappySneakerGameManager>();
    rigidbody = GetComponent<Engine::Rigidbody2D>();
    image = GetComponent<Engine::Image>();
    // Kept from the scene's layout so that OnEnable can put the sneaker back there for every run.
    startAnchoredPosition = gameObject().rectTransform().anchoredPosition();
}

void ShoeBird::OnEnable() {
    if (image != nullptr)
        if (Player::PlayerController* player = Player::PlayerController::Instance())
            if (Skins::Skin* skin = player->GetSelectedSkin(); skin != nullptr && skin->GetSprite() != nullptr)
                image->sprite(skin->GetSprite());
    gameObject().rectTransform().anchoredPosition(startAnchoredPosition);
    gameObject().rectTransform().localRotation(0);
    // A tap left over from the last run would otherwise launch the new one by itself.
    jumpPending = false;
    if (rigidbody != nullptr) {
        rigidbody->velocity({0, 0});
        rigidbody->isKinematic(true);
    }
}

bool ShoeBird::CanJump() {
    if (Engine::Input::GetMouseButtonDown(0)) return true;
    return Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}

void ShoeBird::Update() {
    if (CanJump()) jumpPending = true;
}

void ShoeBird::FixedUpdate() {
    if (!jumpPending || rigidbody == nullptr) return;
    // Several taps between two physics steps count as one jump.
    jumpPending = false;
    rigidbody->isKinematic(false);
    // The speed is replaced, not added to: falling at 400, the sneaker still rises at 620, not
    // 220, so each jump is the same.
    rigidbody->velocity({0, speed});
    if (JumpSound != nullptr && JumpSound->isActiveAndEnabled()) JumpSound->Play();
    if (gm != nullptr && !gm->IsStartedGame()) gm->IsStartedGame(true);
}

void ShoeBird::TakeGold(int count) {
    if (gm != nullptr) gm->TakeGoldBar(count);
}

void ShoeBird::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (gm != nullptr && other.gameObject().CompareTag("GivePoint") && gm->IsStartedGame()) gm->GivePoint();
}

void ShoeBird::OnTriggerExit2D(Engine::Collider2D& other) {
    // The border is a trigger the sneaker flies inside, so it is leaving it that ends the run.
    if (gm != nullptr && other.gameObject().CompareTag("Border")) gm->Die();
}

void ShoeBird::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (gm != nullptr && collision.gameObject != nullptr && collision.gameObject->CompareTag("Obstacle")) gm->Die();
}

} // namespace Quorlan::Tapstride::Minigames::FlappySneaker
