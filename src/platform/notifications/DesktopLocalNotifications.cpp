#include "platform/notifications/DesktopLocalNotifications.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "platform/clock/IClock.h"
#include "platform/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace Quorlan::Tapstride::Platform {

namespace {

nlohmann::json EmptySchedule() {
    return {{"next_id", 1}, {"scheduled", nlohmann::json::array()}};
}

bool IsValidSchedule(const nlohmann::json& schedule) {
    return schedule.is_object() && schedule.contains("next_id") && schedule["next_id"].is_number_integer() &&
           schedule["next_id"].get<std::int64_t>() >= 1 &&
           schedule["next_id"].get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max() &&
           schedule.contains("scheduled") && schedule["scheduled"].is_array();
}

std::string ColorText(std::uint32_t rgba) {
    char text[10];
    std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned int>(rgba));
    return text;
}

} // namespace

DesktopLocalNotifications::DesktopLocalNotifications(const fs::path& dataDirectory, const IClock& now)
    : path(dataDirectory / FileName), clock(now), schedule(EmptySchedule()) {
    Load();
}

void DesktopLocalNotifications::Load() {
    std::error_code missing;
    if (!fs::exists(path, missing)) return;
    std::ifstream file(path, std::ios::binary);
    nlohmann::json loaded = nlohmann::json::parse(file, nullptr, false);
    if (IsValidSchedule(loaded)) {
        schedule = std::move(loaded);
        return;
    }
    // Keep the damaged file for inspection instead of silently overwriting it.
    fs::path aside = path;
    aside += ".damaged";
    std::error_code ignored;
    fs::rename(path, aside, ignored);
    Engine::Log::Warning("notification schedule " + path.string() + " is damaged; moved to " + aside.string() +
                         " and started afresh");
}

void DesktopLocalNotifications::Save() const {
    try {
        WriteFileAtomically(path, schedule.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const fs::filesystem_error& error) {
        Engine::Log::Error(std::string("cannot save notification schedule: ") + error.what());
    }
}

std::int32_t DesktopLocalNotifications::Schedule(std::chrono::milliseconds delay,
                                                 const LocalNotification& notification) {
    auto id = schedule["next_id"].get<std::int32_t>();
    schedule["next_id"] = id == std::numeric_limits<std::int32_t>::max() ? 1 : id + 1;
    std::int64_t now = clock.NowUnixMilliseconds();
    // A delay already over shows at once, as a phone does with a time in the past.
    std::int64_t due = now + std::max<std::int64_t>(0, delay.count());
    schedule["scheduled"].push_back({{"id", id},
                                     {"title", notification.Title},
                                     {"message", notification.Message},
                                     {"small_icon", notification.SmallIcon},
                                     {"color", ColorText(notification.ColorRgba)},
                                     {"scheduled_at", now},
                                     {"due_at", due}});
    Save();
    Engine::Log::Info("notification " + std::to_string(id) + " scheduled in " + std::to_string((due - now) / 1000) +
                      " s: " + notification.Title + " / " + notification.Message);
    return id;
}

void DesktopLocalNotifications::CancelAll() {
    std::size_t count = schedule["scheduled"].size();
    schedule["scheduled"] = nlohmann::json::array();
    Save();
    Engine::Log::Info("cancelled " + std::to_string(count) + " pending notifications");
}

} // namespace Quorlan::Tapstride::Platform
