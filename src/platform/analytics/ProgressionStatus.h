/*
 * Names the states of a progression step and gives the texts that event records store for them.
 */
#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Platform {

enum class ProgressionStatus { Start, Complete, Fail };

[[nodiscard]] constexpr std::string_view ToString(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

} // namespace Quorlan::Tapstride::Platform
