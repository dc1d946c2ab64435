#pragma once

#include "platform/notifications/IDesktopNotifier.h"

namespace Quorlan::Tapstride::Platform {

/// Shows notifications through the freedesktop notification service of the session (libnotify over
/// D-Bus). Without a session bus or a notification daemon, Show says so once in the log and returns false.
class LibnotifyNotifier final : public IDesktopNotifier {
public:
    LibnotifyNotifier() = default;
    ~LibnotifyNotifier() override;
    LibnotifyNotifier(const LibnotifyNotifier&) = delete;
    LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;

    bool Show(const LocalNotification& notification) override;

private:
    bool initialised = false;
    bool failureLogged = false;
};

} // namespace Quorlan::Tapstride::Platform
