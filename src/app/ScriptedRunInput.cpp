/*
 * Polls the script first, then the device into a cleared buffer, from which only app events are
 * appended.
 */
#include "app/ScriptedRunInput.h"

namespace Quorlan::Tapstride::App {

void ScriptedRunInput::Poll(Engine::BackendEvents& into) {
    scripted.Poll(into);
    if (device == nullptr) return;
    deviceEvents.Clear();
    device->Poll(deviceEvents);
    into.app.insert(into.app.end(), deviceEvents.app.begin(), deviceEvents.app.end());
}

} // namespace Quorlan::Tapstride::App
