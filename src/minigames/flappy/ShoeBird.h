#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class AudioSource;
class Image;
class Rigidbody2D;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Minigames::FlappySneaker {

class FlappySneakerGameManager;

/// The flying sneaker, in the player's selected skin. It hangs at its start until the first tap; each tap
/// (mouse or a new touch) makes it jump, and gravity does the rest. A tap is taken in the frame it comes
/// and acted on at the next physics step, so a run goes the same at any frame rate. It scores passing a
/// gate, and the run ends when it touches a pillar or leaves the play area.
class ShoeBird final : public Engine::ComponentOf<ShoeBird> {
public:
    /// Upward speed a jump gives, in units per second.
    float speed = 620;
    /// Played on every jump, when sounds are on.
    Engine::AudioSource* JumpSound = nullptr;

    void TakeGold(int count);
    /// A new tap this frame: the mouse's button pressed, or a finger that has just touched the screen.
    [[nodiscard]] static bool CanJump();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    FlappySneakerGameManager* gm = nullptr;
    Engine::Rigidbody2D* rigidbody = nullptr;
    Engine::Image* image = nullptr;
    Engine::Vector2 startAnchoredPosition;
    bool jumpPending = false;
};

} // namespace Quorlan::Tapstride::Minigames::FlappySneaker
