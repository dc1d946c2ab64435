#include "ui/vibration/VibratorFailures.h"

#include <string>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Helpers {

void VibratorFailures::Report(std::string_view what) noexcept {
    if (count++ > 0) return;
    try {
        Engine::Log::Error("the vibrator failed (later failures are not logged): " + std::string(what));
    } catch (...) {
        // Nothing is left to tell it to; the vibration is lost either way.
    }
}

} // namespace Quorlan::Tapstride::Helpers
