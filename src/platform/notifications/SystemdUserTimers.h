#pragma once

#include "platform/notifications/ISessionScheduler.h"

namespace Quorlan::Tapstride::Platform {

/// The session scheduler of a systemd user session: each reminder becomes a transient user timer that
/// runs `notify-send` at its time (`systemd-run --user --on-active=...`), and cancelling stops the timer.
/// Programs are started without a shell, the texts passed as arguments of their own. Without systemd-run,
/// notify-send or a user manager to talk to, Schedule returns false.
class SystemdUserTimers final : public ISessionScheduler {
public:
    bool Schedule(const std::string& unit, std::chrono::seconds delay, const LocalNotification& notification) override;
    void Cancel(const std::string& unit) override;
};

} // namespace Quorlan::Tapstride::Platform
