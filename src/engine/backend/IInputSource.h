#pragma once

#include "engine/backend/BackendEvents.h"

namespace Quorlan::Tapstride::Engine {

/// A backend's event pump: the loop polls it once per frame, before anything else runs.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    /// Appends the events that arrived since the last poll.
    virtual void Poll(BackendEvents& into) = 0;
};

} // namespace Quorlan::Tapstride::Engine
