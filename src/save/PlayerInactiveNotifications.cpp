/*
 * Turns claim times, reward intervals and day-based packets into delays for the device's local
 * notifications. Awake looks up the settings variables that the later methods reach through
 * pointers, so it has to run before SetupNotifications. That method empties the device's set and
 * fills it again, with each helper working out its delay from the current time and passing it to
 * Schedule. ReadNotificationPackets builds packets from a content file.
 */
#include "save/PlayerInactiveNotifications.h"

#include <chrono>
#include <string>

#include "config/ConVarBool.h"
#include "config/ConVarInteger.h"
#include "config/LocalDateTime.h"
#include "config/Settings.h"
#include "config/Timestamp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/res/ContentReader.h"
#include "engine/res/Resources.h"
#include "platform/Services.h"
#include "platform/notifications/ILocalNotifications.h"

namespace Quorlan::Tapstride::Player {

namespace {

constexpr std::int64_t SecondsPerDay = 24 * 3600;

Platform::ILocalNotifications& Device() {
    return Platform::Services::Current().LocalNotifications();
}

void Schedule(std::chrono::milliseconds delay, std::string_view title, std::string_view message) {
    Device().Schedule(delay,
                      {std::string(title), std::string(message), std::string(PlayerInactiveNotifications::SmallIcon),
                       PlayerInactiveNotifications::SmallIconColor});
}

} // namespace

void PlayerInactiveNotifications::Awake() {
    Config::Settings& settings = Config::Settings::Instance();
    FreeBox = &settings.getConVar<Config::ConVarInteger>("free_boxes_taken");
    FreeGold = &settings.getConVar<Config::ConVarInteger>("free_gold_taken");
    enabled = &settings.getConVar<Config::ConVarBool>("notifications_enabled");
    // The callback captures this, so it must not outlive the component; the returned subscription
    // is kept in a member.
    switchChanged = enabled->OnValueChange.Subscribe(
        [this](Config::ConVar& changed, const Config::Value& oldValue, const Config::Value& newValue) {
            OnSwitchChanged(changed, oldValue, newValue);
        });
}

void PlayerInactiveNotifications::OnSwitchChanged(Config::ConVar&, const Config::Value&,
                                                  const Config::Value& newValue) {
    // A player who turns reminders off expects none, also from a loss of focus earlier in this run.
    const bool on = std::holds_alternative<bool>(newValue) && std::get<bool>(newValue);
    // A value that holds no bool counts as off too. Switching on schedules nothing here: the next
    // SetupNotifications does.
    if (!on) Device().CancelAll();
}

void PlayerInactiveNotifications::SetupNotifications() {
    // Cancelling comes before the switch is read, so the old set goes even when reminders are off.
    Device().CancelAll();
    if (!enabled->getBool()) return;

    ScheduleFreeReward(*FreeBox, "interval_between_boxes", FreeBoxesMessage);
    ScheduleFreeReward(*FreeGold, "interval_between_gold", FreeGoldMessage);
    for (const NotificationPacket& packet : notifications)
        ScheduleDayReminder(packet);
    Schedule(std::chrono::seconds(ComeBackSeconds), ComeBackTitle, ComeBackMessage);
}

void PlayerInactiveNotifications::ScheduleFreeReward(const Config::ConVarInteger& taken, std::string_view intervalKey,
                                                     std::string_view message) const {
    // A reward that can be claimed already needs no reminder.
    const std::int64_t now = Config::Timestamp::time();
    const std::int64_t interval = Config::Settings::Instance().getInt(intervalKey);
    // With an interval of 3600 and a claim 600 seconds ago, the reminder is due in 3000 seconds.
    // At exactly 3600 it is already claimable and nothing is scheduled.
    const std::int64_t since = now - taken.getInt();
    if (since >= interval) return;
    Schedule(std::chrono::seconds(interval - since), "", message);
}

void PlayerInactiveNotifications::ScheduleDayReminder(const NotificationPacket& packet) const {
    const std::int64_t nowMilliseconds = Config::Timestamp::timemili();
    const std::int64_t midnight = Config::LocalDateTime::FromUnixSeconds(nowMilliseconds / 1000).Date().ToUnixSeconds();
    // Range leaves out its upper bound, so the hour is 10 or 11 and the minute 0 to 59.
    const int hour = Engine::Random::Range(10, 12);
    const int minute = Engine::Random::Range(0, 60);
    // Days count from local midnight, not from the moment of leaving. Leaving at 15:00 with Day 1
    // and a draw of 10:30 gives 86400 + 37800 - 54000 = 70200 seconds, or 19.5 hours.
    const std::int64_t target = midnight + packet.Day * SecondsPerDay + hour * 3600 + minute * 60;
    const std::int64_t delay = target * 1000 - nowMilliseconds;
    // Day 0 ends here when the player leaves at or after the drawn time; the other packets are
    // still scheduled.
    if (delay <= 0) {
        Engine::Log::Info("reminder \"" + packet.Title + "\" skipped: its moment today has passed");
        return;
    }
    Schedule(std::chrono::milliseconds(delay), packet.Title, packet.Content);
}

std::vector<PlayerInactiveNotifications::NotificationPacket> ReadNotificationPackets(std::string_view path) {
    Engine::ContentReader content(Engine::Resources::LoadJson(path), std::string(path) + ".json");
    std::vector<PlayerInactiveNotifications::NotificationPacket> packets;
    for (const Engine::ContentReader& entry : content.Entries("reminders")) {
        PlayerInactiveNotifications::NotificationPacket packet;
        packet.Day = entry.Require<int>("day", "0 or more days", [](int day) { return day >= 0 && day <= 365; });
        // The title gets no check of its own here, while an empty content is refused.
        packet.Title = entry.Require<std::string>("title");
        packet.Content = entry.Require<std::string>("content", "a non-empty text",
                                                    [](const std::string& text) { return !text.empty(); });
        packets.push_back(std::move(packet));
    }
    return packets;
}

} // namespace Quorlan::Tapstride::Player
