#pragma once

#include <string>
#include <string_view>

#include "platform/notifications/LocalNotification.h"

namespace Quorlan::Tapstride::Platform {

/// Shows a notification on the desktop now (the session's notification service). May be called from a
/// thread of its own, but only ever from one.
class IDesktopNotifier {
public:
    virtual ~IDesktopNotifier() = default;
    /// False when there is no service to show it, after saying why in the log.
    virtual bool Show(const LocalNotification& notification) = 0;
};

/// The desktop's name for the game in notifications, and their icon: the one the install puts among the
/// desktop's icons.
inline constexpr std::string_view DesktopAppName = "Tapstride";
inline constexpr std::string_view DesktopIconName = "tapstride";

/// A desktop notification needs a headline; a reminder without a title wears the game's name, as a
/// phone shows the app's name above it.
inline std::string DesktopSummary(const LocalNotification& notification) {
    return notification.Title.empty() ? std::string(DesktopAppName) : notification.Title;
}

} // namespace Quorlan::Tapstride::Platform
