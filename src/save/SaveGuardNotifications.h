#pragma once

namespace Quorlan::Tapstride::Save {

/// What the save guard asks of the reminder scheduler on its object when the app loses focus. The
/// scheduler component implements it; the guard finds it on its own object, and schedules nothing when
/// there is none.
class SaveGuardNotifications {
public:
    virtual ~SaveGuardNotifications() = default;

    /// Schedules the reminders shown while the player is away.
    virtual void SetupNotifications() = 0;

protected:
    SaveGuardNotifications() = default;
    SaveGuardNotifications(const SaveGuardNotifications&) = default;
    SaveGuardNotifications& operator=(const SaveGuardNotifications&) = default;
};

} // namespace Quorlan::Tapstride::Save
