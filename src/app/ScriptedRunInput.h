#pragma once

#include "engine/backend/BackendEvents.h"
#include "engine/backend/IInputSource.h"
#include "engine/backend/ScriptedInputSource.h"

namespace Quorlan::Tapstride::App {

/// The input of a scripted run: what the script queues, and of the device's own events (a window being
/// closed) only the app events. The device's pointer, key and text events are dropped so a stray mouse
/// over the window cannot change what the script does.
class ScriptedRunInput final : public Engine::IInputSource {
public:
    /// `realDevice` null: nothing but the script (headless).
    explicit ScriptedRunInput(Engine::IInputSource* realDevice = nullptr) : device(realDevice) {}

    void Poll(Engine::BackendEvents& into) override;

    /// Where the script's events are queued for the next frame.
    [[nodiscard]] Engine::ScriptedInputSource& script() { return scripted; }

private:
    Engine::IInputSource* device;
    Engine::ScriptedInputSource scripted;
    Engine::BackendEvents deviceEvents; // reused every frame
};

} // namespace Quorlan::Tapstride::App
