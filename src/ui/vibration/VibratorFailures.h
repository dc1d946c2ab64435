#pragma once

#include <cstddef>
#include <exception>
#include <string_view>

namespace Quorlan::Tapstride::Helpers {

/// Keeps a failing vibrator from reaching the feature that asked for a vibration, and from filling the log:
/// a vibrator that fails once fails at every tap, so only its first failure is written to the error log.
class VibratorFailures {
public:
    /// Runs `vibrate`; whatever it throws is caught here.
    template <class Vibrate> void Guard(Vibrate&& vibrate) noexcept {
        try {
            vibrate();
        } catch (const std::exception& error) {
            Report(error.what());
        } catch (...) {
            Report("an unknown error");
        }
    }

    /// Failures caught so far, reported or not.
    [[nodiscard]] std::size_t Count() const { return count; }

private:
    void Report(std::string_view what) noexcept;

    std::size_t count = 0;
};

} // namespace Quorlan::Tapstride::Helpers
