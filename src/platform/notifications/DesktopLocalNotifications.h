#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/notifications/ILocalNotifications.h"

namespace Quorlan::Tapstride::Platform {

class IClock;

/// The desktop stands in for the phone's notification service: the schedule is kept in
/// "notifications.json" in the data directory, so it survives the game's exit as a phone's
/// would, and every change is logged. Nothing pops up on the desktop.
///
/// File layout: {"next_id": 4, "scheduled": [{"id": 3, "title": ..., "message": ...,
/// "small_icon": "bell", "color": "#FF0000FF", "scheduled_at": ms, "due_at": ms}, ...]}.
/// A file that cannot be read as such is set aside with a warning and a fresh schedule begun;
/// a schedule that cannot be written is logged as an error and kept in memory.
class DesktopLocalNotifications final : public ILocalNotifications {
public:
    static constexpr std::string_view FileName = "notifications.json";

    /// `clock` must outlive this object.
    DesktopLocalNotifications(const std::filesystem::path& dataDirectory, const IClock& clock);

    std::int32_t Schedule(std::chrono::milliseconds delay, const LocalNotification& notification) override;
    void CancelAll() override;

    /// The schedule as stored (the "scheduled" array).
    [[nodiscard]] const nlohmann::json& Scheduled() const { return schedule["scheduled"]; }

private:
    void Load();
    void Save() const;

    std::filesystem::path path;
    const IClock& clock;
    nlohmann::json schedule;
};

} // namespace Quorlan::Tapstride::Platform
