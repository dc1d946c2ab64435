#pragma once

#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

/// Raised by a pooled effect object when it goes out of sight, with the object itself, so that its pool can
/// hand it out again.
using HideMe = Quorlan::Tapstride::Engine::Event<Quorlan::Tapstride::Engine::GameObject&>;
