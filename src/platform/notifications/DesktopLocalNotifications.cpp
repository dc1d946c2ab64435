/*
 * Keeps pending reminders in one JSON document, saved after changes, and moves entries out by two
 * routes: shown through the notifier once due, or passed to the session. Construction loads the
 * file before the delivery thread may start, and destruction joins that thread before handing
 * over, so at shutdown the two routes do not compete for an entry. Once constructed, the object
 * touches the document only under one mutex. Showing and cancelling happen after that mutex is
 * released, while the hand-over to the session happens with it held.
 */
#include "platform/notifications/DesktopLocalNotifications.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/clock/IClock.h"
#include "platform/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace Quorlan::Tapstride::Platform {

namespace {

nlohmann::json EmptySchedule() {
    return {{"next_id", 1}, {"scheduled", nlohmann::json::array()}, {"handed_over", nlohmann::json::array()}};
}

// Checks the outer shape, not the single entries. Each contains() must come before its lookup,
// because operator[] on a const object is undefined for an absent key. The range is tested in 64
// bits, so a next_id of 3000000000 is rejected here instead of being cut to 32 bits in Schedule.
bool IsValidSchedule(const nlohmann::json& schedule) {
    return schedule.is_object() && schedule.contains("next_id") && schedule["next_id"].is_number_integer() &&
           schedule["next_id"].get<std::int64_t>() >= 1 &&
           schedule["next_id"].get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max() &&
           schedule.contains("scheduled") && schedule["scheduled"].is_array() &&
           (!schedule.contains("handed_over") || schedule["handed_over"].is_array());
}

std::string ColorText(std::uint32_t rgba) {
    // The '#', eight hex digits and the closing null fill the ten bytes exactly: 0xFF0000FF
    // becomes "#FF0000FF".
    char text[10];
    std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned int>(rgba));
    return text;
}

// Reverses ColorText. A wrong length or a missing '#' gives opaque white, and so does "#ZZZZZZZZ",
// where sscanf matches nothing and leaves rgba as it was.
std::uint32_t ColorOf(const std::string& text) {
    unsigned int rgba = 0xFFFFFFFFu;
    if (text.size() == 9 && text[0] == '#') std::sscanf(text.c_str() + 1, "%8X", &rgba);
    return rgba;
}

LocalNotification NotificationOf(const nlohmann::json& entry) {
    return {entry.value("title", std::string{}), entry.value("message", std::string{}),
            entry.value("small_icon", std::string{}), ColorOf(entry.value("color", std::string{}))};
}

// An entry without a whole-number due_at counts as due at 0, the Unix epoch, so it is overdue at
// once instead of pending for ever.
std::int64_t DueAt(const nlohmann::json& entry) {
    const auto due = entry.find("due_at");
    return due != entry.end() && due->is_number_integer() ? due->get<std::int64_t>() : 0;
}

} // namespace

DesktopLocalNotifications::DesktopLocalNotifications(const fs::path& dataDirectory, const IClock& now)
    : DesktopLocalNotifications(dataDirectory, now, Outlets{}) {}

DesktopLocalNotifications::DesktopLocalNotifications(const fs::path& dataDirectory, const IClock& now,
                                                     Outlets deliverTo)
    : path(dataDirectory / FileName), clock(now), outlets(std::move(deliverTo)), schedule(EmptySchedule()) {
    // Runs without the lock, which is sound only because no second thread exists yet; the delivery
    // thread must stay the last thing started.
    Load();
    if (outlets.Notifier && outlets.DeliverInBackground) {
        delivery = std::thread([this] { DeliveryLoop(); });
    }
}

DesktopLocalNotifications::~DesktopLocalNotifications() {
    {
        // Set under the lock so the loop either sees it in its check before waiting or is already
        // waiting and receives the notification.
        std::lock_guard guard(lock);
        stopping = true;
    }
    changed.notify_all();
    // Joined before the hand-over, or a reminder could be shown here and scheduled in the session
    // as well. Without background delivery there is no thread to join.
    if (delivery.joinable()) delivery.join();
    HandOverToSession();
}

void DesktopLocalNotifications::Load() {
    std::error_code missing;
    // No file is the normal first launch: the empty schedule set by the constructor stays.
    if (!fs::exists(path, missing)) return;
    std::ifstream file(path, std::ios::binary);
    // With exceptions off, malformed text comes back as a discarded value, which is not an object
    // and so fails the check below.
    nlohmann::json loaded = nlohmann::json::parse(file, nullptr, false);
    if (IsValidSchedule(loaded)) {
        if (!loaded.contains("handed_over")) loaded["handed_over"] = nlohmann::json::array();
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

// Callers hold the lock. The replace handler writes invalid UTF-8 in a title or message as the
// replacement character, where the default handler would throw.
void DesktopLocalNotifications::Save() const {
    try {
        WriteFileAtomically(path, schedule.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const fs::filesystem_error& error) {
        Engine::Log::Error(std::string("cannot save notification schedule: ") + error.what());
    }
}

std::int32_t DesktopLocalNotifications::Schedule(std::chrono::milliseconds delay,
                                                 const LocalNotification& notification) {
    std::int32_t id = 0;
    std::int64_t now = 0;
    std::int64_t due = 0;
    {
        std::lock_guard guard(lock);
        id = schedule["next_id"].get<std::int32_t>();
        // Wraps from 2147483647 to 1, which avoids signed overflow and keeps the stored value
        // within what IsValidSchedule accepts.
        schedule["next_id"] = id == std::numeric_limits<std::int32_t>::max() ? 1 : id + 1;
        now = clock.NowUnixMilliseconds();
        // A delay already over shows at once, as a phone does with a time in the past.
        due = now + std::max<std::int64_t>(0, delay.count());
        schedule["scheduled"].push_back({{"id", id},
                                         {"title", notification.Title},
                                         {"message", notification.Message},
                                         {"small_icon", notification.SmallIcon},
                                         {"color", ColorText(notification.ColorRgba)},
                                         {"scheduled_at", now},
                                         {"due_at", due}});
        // Saved before the lock is released, so the file is written in the same order as the
        // changes are made.
        Save();
    }
    // The delivery thread may be asleep until a time later than this reminder; waking it makes it
    // work out its wait again.
    changed.notify_all();
    Engine::Log::Info("notification " + std::to_string(id) + " scheduled in " + std::to_string((due - now) / 1000) +
                      " s: " + notification.Title + " / " + notification.Message);
    return id;
}

void DesktopLocalNotifications::CancelAll() {
    std::size_t count = 0;
    std::vector<std::string> units;
    {
        std::lock_guard guard(lock);
        count = schedule["scheduled"].size();
        schedule["scheduled"] = nlohmann::json::array();
        // Without a session to ask, the names stay for a launch that has one.
        if (outlets.Session) {
            // Names are copied out here and cancelled after the lock is released, so slow session
            // calls do not hold up the delivery thread.
            for (const auto& unit : schedule["handed_over"])
                if (unit.is_string()) units.push_back(unit.get<std::string>());
            schedule["handed_over"] = nlohmann::json::array();
        }
        Save();
    }
    changed.notify_all();
    for (const std::string& unit : units)
        outlets.Session->Cancel(unit);
    Engine::Log::Info("cancelled " + std::to_string(count) + " pending notifications" +
                      (units.empty() ? std::string{} : " and " + std::to_string(units.size()) + " in the session"));
}

std::optional<std::int64_t> DesktopLocalNotifications::DeliverDue() {
    std::vector<LocalNotification> due;
    std::optional<std::int64_t> next;
    {
        std::lock_guard guard(lock);
        const std::int64_t now = clock.NowUnixMilliseconds();
        // One pass splits the schedule. With now at 5000 and due times 4000, 5000, 9000 and 7000,
        // the first two are due, the others are kept and next ends as 7000.
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& entry : schedule["scheduled"]) {
            const std::int64_t at = DueAt(entry);
            if (at <= now) {
                due.push_back(NotificationOf(entry));
            } else {
                kept.push_back(entry);
                next = next ? std::min(*next, at) : at;
            }
        }
        // Entries leave the schedule before they are shown, so a Show that returns false is not
        // repeated. Without a notifier nothing is removed: overdue entries stay for the hand-over
        // or a later launch.
        if (!due.empty() && outlets.Notifier) {
            schedule["scheduled"] = std::move(kept);
            Save();
        }
    }
    // Shown outside the lock: a slow notification service must not hold up the game's scheduling.
    if (outlets.Notifier) {
        for (const LocalNotification& notification : due)
            outlets.Notifier->Show(notification);
    }
    return next;
}

void DesktopLocalNotifications::DeliveryLoop() {
    // Wakes at the next due time, on every change of the schedule, and at least once a minute so a
    // clock that jumps (a suspended machine) is noticed.
    constexpr std::int64_t LongestSleepMilliseconds = 60'000;
    for (;;) {
        const std::optional<std::int64_t> next = DeliverDue();
        std::unique_lock guard(lock);
        // A stop may arrive while DeliverDue runs, when nobody is waiting for the notification;
        // without this check the destructor's join could last a whole sleep.
        if (stopping) return;
        std::int64_t wait = LongestSleepMilliseconds;
        // A reminder 5 s away gives a wait of 5000, one ten minutes away 60000, and one that has
        // come due in the meantime 0.
        if (next) wait = std::clamp<std::int64_t>(*next - clock.NowUnixMilliseconds(), 0, LongestSleepMilliseconds);
        // The reason for waking is not examined: a spurious wake just costs one more pass through
        // DeliverDue.
        changed.wait_for(guard, std::chrono::milliseconds(wait));
        if (stopping) return;
    }
}

void DesktopLocalNotifications::HandOverToSession() {
    if (!outlets.Session) return;
    std::lock_guard guard(lock);
    if (schedule["scheduled"].empty()) return;
    const std::int64_t now = clock.NowUnixMilliseconds();
    nlohmann::json kept = nlohmann::json::array();
    std::size_t handed = 0;
    bool sessionRefused = false;
    for (const auto& entry : schedule["scheduled"]) {
        const std::string unit = std::string(UnitPrefix) + std::to_string(entry.value("id", 0));
        // Rounded up: a reminder is never shown before its time.
        const auto seconds = std::chrono::seconds((std::max<std::int64_t>(0, DueAt(entry) - now) + 999) / 1000);
        // With 1500 ms left, seconds is (1500 + 999) / 1000 = 2, and an overdue entry gives 0.
        // After a refusal the flag is tested first, so the session is not asked again for the
        // remaining entries.
        if (!sessionRefused && outlets.Session->Schedule(unit, seconds, NotificationOf(entry))) {
            schedule["handed_over"].push_back(unit);
            ++handed;
        } else {
            // The first refusal means no session to speak of; the rest wait in the file.
            sessionRefused = true;
            kept.push_back(entry);
        }
    }
    // Both arrays are updated before the one save, so the written file does not list a reminder as
    // pending and handed over at once.
    schedule["scheduled"] = std::move(kept);
    Save();
    if (sessionRefused) {
        Engine::Log::Info("no user session scheduler took the reminders; " +
                          std::to_string(schedule["scheduled"].size()) + " stay in " + path.string());
    }
    if (handed > 0) Engine::Log::Info(std::to_string(handed) + " reminders handed to the session scheduler");
}

nlohmann::json DesktopLocalNotifications::Scheduled() const {
    std::lock_guard guard(lock);
    return schedule["scheduled"];
}

nlohmann::json DesktopLocalNotifications::HandedOver() const {
    std::lock_guard guard(lock);
    return schedule["handed_over"];
}

} // namespace Quorlan::Tapstride::Platform
