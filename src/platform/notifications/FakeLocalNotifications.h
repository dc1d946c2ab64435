#pragma once

#include <vector>

#include "platform/notifications/ILocalNotifications.h"
#include "platform/notifications/ScheduledNotification.h"

namespace Quorlan::Tapstride::Platform {

/// Holds the pending notifications in memory as the device would: CancelAll() empties them.
class FakeLocalNotifications final : public ILocalNotifications {
public:
    std::int32_t Schedule(std::chrono::milliseconds delay, const LocalNotification& notification) override {
        pending.push_back({nextId, delay, notification});
        return nextId++;
    }
    void CancelAll() override {
        pending.clear();
        ++cancelAllCount;
    }

    /// Scheduled and not cancelled, in scheduling order.
    [[nodiscard]] const std::vector<ScheduledNotification>& Pending() const { return pending; }
    [[nodiscard]] int CancelAllCount() const { return cancelAllCount; }

private:
    std::vector<ScheduledNotification> pending;
    std::int32_t nextId = 1;
    int cancelAllCount = 0;
};

} // namespace Quorlan::Tapstride::Platform
