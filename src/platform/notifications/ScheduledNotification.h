#pragma once

#include <chrono>
#include <cstdint>

#include "platform/notifications/LocalNotification.h"

namespace Quorlan::Tapstride::Platform {

/// One notification as it was handed to the notification service.
struct ScheduledNotification {
    std::int32_t Id = 0;
    std::chrono::milliseconds Delay{0};
    LocalNotification Notification;
};

} // namespace Quorlan::Tapstride::Platform
