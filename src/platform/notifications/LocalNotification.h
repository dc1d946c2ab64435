#pragma once

#include <cstdint>
#include <string>

namespace Quorlan::Tapstride::Platform {

/// What a reminder shows: texts, the small icon by name and the icon's tint.
struct LocalNotification {
    std::string Title;
    std::string Message;
    /// Name of the small icon, e.g. "bell".
    std::string SmallIcon;
    /// Tint of the small icon as 0xRRGGBBAA.
    std::uint32_t ColorRgba = 0xFFFFFFFFu;
};

} // namespace Quorlan::Tapstride::Platform
