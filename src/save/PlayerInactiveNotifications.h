#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "save/SaveGuardNotifications.h"

namespace Quorlan::Tapstride::Config {
class ConVar;
class ConVarBool;
class ConVarInteger;
} // namespace Quorlan::Tapstride::Config

namespace Quorlan::Tapstride::Player {

/// The reminders the device shows while the player is away, scheduled when the game loses focus (the
/// save guard on the same object calls SetupNotifications after saving) and cancelled at every launch:
/// one when the free boxes can be claimed again, one for the free gold, one per day-based reminder of
/// the scene, and a come-back reminder eight hours on. Each loss of focus replaces the whole set.
///
/// With "notifications_enabled" off nothing is scheduled, and switching it off removes at once what an
/// earlier loss of focus in this run had scheduled. A day-based reminder whose moment has already passed
/// (today's, left after its hour) is skipped: a reminder for a moment that is over would only show at once.
/// Main thread only.
class PlayerInactiveNotifications final : public Engine::ComponentOf<PlayerInactiveNotifications>,
                                          public Save::SaveGuardNotifications {
public:
    /// One day-based reminder: shown `Day` days from the day the player leaves, between 10:00 and 11:59
    /// local time.
    struct NotificationPacket {
        int Day = 0;
        std::string Title;
        std::string Content;
    };

    static constexpr std::string_view FreeBoxesMessage = "You can now claim free boxes!";
    static constexpr std::string_view FreeGoldMessage = "You can now claim gold bars!";
    static constexpr std::string_view ComeBackTitle = "Game paused, come back!";
    static constexpr std::string_view ComeBackMessage =
        "Hey, your game has been paused, come back to game to make more money!";
    static constexpr std::int64_t ComeBackSeconds = 8 * 3600;
    /// Every reminder wears the bell in red.
    static constexpr std::string_view SmallIcon = "bell";
    static constexpr std::uint32_t SmallIconColor = 0xFF0000FFu;

    PlayerInactiveNotifications() = default;
    PlayerInactiveNotifications(const PlayerInactiveNotifications&) = delete;

    // Editor field: the day-based reminders, scheduled in this order.
    std::vector<NotificationPacket> notifications;

    /// "free_boxes_taken" and "free_gold_taken": when the free rewards were last claimed.
    Config::ConVarInteger* FreeBox = nullptr;
    Config::ConVarInteger* FreeGold = nullptr;

    void SetupNotifications() override;

protected:
    void Awake() override;

private:
    void OnSwitchChanged(Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue);
    void ScheduleFreeReward(const Config::ConVarInteger& taken, std::string_view intervalKey,
                            std::string_view message) const;
    void ScheduleDayReminder(const NotificationPacket& packet) const;

    Config::ConVarBool* enabled = nullptr;
    Engine::Subscription switchChanged;
};

/// The day-based reminders of a content file: {"reminders": [{"day": 1, "title": ..., "content": ...}]}.
/// A mistake in the file fails with a ContentError that names the entry and the field.
[[nodiscard]] std::vector<PlayerInactiveNotifications::NotificationPacket>
ReadNotificationPackets(std::string_view path);

} // namespace Quorlan::Tapstride::Player
