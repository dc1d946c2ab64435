#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "platform/notifications/IDesktopNotifier.h"
#include "platform/notifications/ISessionScheduler.h"

namespace Quorlan::Tapstride::Platform {

/// Records what would have been shown on the desktop; safe to read while a delivery thread shows.
class FakeDesktopNotifier final : public IDesktopNotifier {
public:
    bool Show(const LocalNotification& notification) override {
        std::lock_guard guard(lock);
        shown.push_back(notification);
        return true;
    }
    [[nodiscard]] std::vector<LocalNotification> Shown() const {
        std::lock_guard guard(lock);
        return shown;
    }

private:
    mutable std::mutex lock;
    std::vector<LocalNotification> shown;
};

/// A session scheduler that takes (or, with `accepts` false, refuses) every unit and records it.
class FakeSessionScheduler final : public ISessionScheduler {
public:
    struct Unit {
        std::string Name;
        std::chrono::seconds Delay{0};
        LocalNotification Notification;
    };

    bool Schedule(const std::string& unit, std::chrono::seconds delay, const LocalNotification& notification) override {
        if (!accepts) return false;
        scheduled.push_back({unit, delay, notification});
        return true;
    }
    void Cancel(const std::string& unit) override { cancelled.push_back(unit); }

    bool accepts = true;
    std::vector<Unit> scheduled;
    std::vector<std::string> cancelled;
};

} // namespace Quorlan::Tapstride::Platform
