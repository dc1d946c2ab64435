#pragma once

#include <chrono>
#include <cstdint>

#include "platform/notifications/LocalNotification.h"

namespace Quorlan::Tapstride::Platform {

/// Reminders the device shows while the game is not running. The device keeps them; the game
/// schedules a fresh set when it loses focus and cancels them all at every launch.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    /// Schedules `notification` to show after `delay` and returns its id. A delay that is
    /// already over (zero or negative) shows it as soon as the device can.
    virtual std::int32_t Schedule(std::chrono::milliseconds delay, const LocalNotification& notification) = 0;

    /// Removes every notification of this app that is scheduled and not yet shown.
    virtual void CancelAll() = 0;
};

} // namespace Quorlan::Tapstride::Platform
