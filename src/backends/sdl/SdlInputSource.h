#pragma once

#include "backends/sdl/SdlEventTranslator.h"
#include "engine/backend/IInputSource.h"

namespace Quorlan::Tapstride::Backends::Sdl {

class SdlWindow;

/// The window's event pump: drains SDL's queue once per frame into backend events, and handles
/// what belongs to the window itself (F11 switches full screen).
class SdlInputSource final : public Engine::IInputSource {
public:
    explicit SdlInputSource(SdlWindow& pumped) : window(&pumped) {}

    void Poll(Engine::BackendEvents& into) override;

    [[nodiscard]] const SdlEventTranslator& translator() const { return events; }

private:
    SdlWindow* window;
    SdlEventTranslator events;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
