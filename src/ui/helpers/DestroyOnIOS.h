#pragma once

#include "engine/scene/Component.h"

/// Marks an element the iOS build would do without. This game is not built for iOS, so it does nothing;
/// scenes keep it so that the marking is not lost.
class DestroyOnIOS final : public Quorlan::Tapstride::Engine::ComponentOf<DestroyOnIOS> {};
