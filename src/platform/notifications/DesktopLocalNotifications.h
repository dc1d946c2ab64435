#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/notifications/IDesktopNotifier.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/notifications/ISessionScheduler.h"

namespace Quorlan::Tapstride::Platform {

class IClock;

/// The desktop stands in for the phone's notification service. The schedule is kept in
/// "notifications.json" in the data directory and every change is logged; beyond that it goes as far
/// as the desktop allows:
/// - with a notifier, a reminder that falls due while the game is still running (in the background,
///   minimised) is shown through it and leaves the schedule;
/// - with a session scheduler, the reminders still pending when this service goes (the game quits) are
///   handed to it, one named unit each ("tapstride-reminder-<id>"), and leave the schedule; the names are
///   kept in the file so the next launch's CancelAll removes them from the session again. What the
///   session does not take stays in the file.
/// Either may be missing (tests, scripted runs whose clock is not the real one), and each degrades to a
/// log line when the desktop has no notification service or no user session.
///
/// File layout: {"next_id": 4, "scheduled": [{"id": 3, "title": ..., "message": ...,
/// "small_icon": "bell", "color": "#FF0000FF", "scheduled_at": ms, "due_at": ms}, ...],
/// "handed_over": ["tapstride-reminder-2", ...]}.
/// A file that cannot be read as such is set aside with a warning and a fresh schedule begun;
/// a schedule that cannot be written is logged as an error and kept in memory.
///
/// Schedule and CancelAll come from the game's thread; the delivery runs on a thread of its own.
class DesktopLocalNotifications final : public ILocalNotifications {
public:
    static constexpr std::string_view FileName = "notifications.json";
    static constexpr std::string_view UnitPrefix = "tapstride-reminder-";

    struct Outlets {
        /// Shows reminders that fall due while the game runs; null: they wait in the file.
        std::unique_ptr<IDesktopNotifier> Notifier;
        /// Takes the pending reminders at the end; null: they stay in the file.
        std::unique_ptr<ISessionScheduler> Session;
        /// Whether a thread of this service shows due reminders by itself (the clock must then be safe to
        /// read from another thread); otherwise only DeliverDue() does.
        bool DeliverInBackground = false;
    };

    /// `clock` must outlive this object.
    DesktopLocalNotifications(const std::filesystem::path& dataDirectory, const IClock& clock);
    DesktopLocalNotifications(const std::filesystem::path& dataDirectory, const IClock& clock, Outlets outlets);
    /// Stops the delivery and hands what is pending to the session scheduler.
    ~DesktopLocalNotifications() override;
    DesktopLocalNotifications(const DesktopLocalNotifications&) = delete;
    DesktopLocalNotifications& operator=(const DesktopLocalNotifications&) = delete;

    std::int32_t Schedule(std::chrono::milliseconds delay, const LocalNotification& notification) override;
    /// Empties the schedule and removes from the session what an earlier run handed to it.
    void CancelAll() override;

    /// Shows, through the notifier, every reminder due by now and drops it from the schedule. Returns when
    /// the next one falls due (Unix milliseconds), if any is left.
    std::optional<std::int64_t> DeliverDue();
    /// Hands every pending reminder to the session scheduler (what the destructor does).
    void HandOverToSession();

    /// A copy of the schedule as stored (the "scheduled" array), and of the units handed to the session.
    [[nodiscard]] nlohmann::json Scheduled() const;
    [[nodiscard]] nlohmann::json HandedOver() const;

private:
    void Load();
    void Save() const;
    void DeliveryLoop();

    std::filesystem::path path;
    const IClock& clock;
    Outlets outlets;
    mutable std::mutex lock;
    std::condition_variable changed;
    bool stopping = false;
    nlohmann::json schedule;
    std::thread delivery;
};

} // namespace Quorlan::Tapstride::Platform
