#pragma once

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Minigames::FlappySneaker {

/// A gold bar waiting in a gap: worth 1, or 2 for the green one (8 in 100). Collected by the flying
/// sneaker flying into it, once.
class GoldBar final : public Engine::ComponentOf<GoldBar> {
public:
    int goldCount = 1;

protected:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    bool taken = false;
};

} // namespace Quorlan::Tapstride::Minigames::FlappySneaker
