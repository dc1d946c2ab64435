#pragma once

#include <chrono>
#include <string>

#include "platform/notifications/LocalNotification.h"

namespace Quorlan::Tapstride::Platform {

/// The user's session scheduler, which shows a notification at its time after the game has quit. Each
/// entry is a named unit of the session, so a later launch can remove it again.
class ISessionScheduler {
public:
    virtual ~ISessionScheduler() = default;
    /// Asks the session to show `notification` after `delay` under the name `unit`. False when the
    /// session would not take it (no session, no scheduler, a name in use).
    virtual bool Schedule(const std::string& unit, std::chrono::seconds delay,
                          const LocalNotification& notification) = 0;
    /// Removes the unit, whether it is still waiting, has fired or is gone already.
    virtual void Cancel(const std::string& unit) = 0;
};

} // namespace Quorlan::Tapstride::Platform
