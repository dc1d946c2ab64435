#include "platform/notifications/SystemdUserTimers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/notifications/IDesktopNotifier.h"
#include "platform/process/RunProgram.h"

namespace Quorlan::Tapstride::Platform {

bool SystemdUserTimers::Schedule(const std::string& unit, std::chrono::seconds delay,
                                 const LocalNotification& notification) {
    // The user manager runs the command with its own PATH, so the program is named by its full path.
    const std::string notifySend = FindOnPath("notify-send");
    if (notifySend.empty() || FindOnPath("systemd-run").empty()) return false;
    const auto seconds = std::max<std::chrono::seconds::rep>(1, delay.count());
    const std::vector<std::string> command{
        "systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit,
        "--on-active=" + std::to_string(seconds) + "s",
        // A reminder a minute late is not worth waking the machine earlier for; an elapsed timer goes.
        "--timer-property=AccuracySec=60s", "--timer-property=RemainAfterElapse=no",
        "--description=" + std::string(DesktopAppName) + " reminder", notifySend,
        "--app-name=" + std::string(DesktopAppName), "--icon=" + std::string(DesktopIconName),
        // Everything after "--" is text, whatever it starts with.
        "--", DesktopSummary(notification), notification.Message};
    const auto status = RunProgram(command);
    return status && *status == 0;
}

void SystemdUserTimers::Cancel(const std::string& unit) {
    // Stopping a timer that has fired and gone fails harmlessly.
    (void)RunProgram({"systemctl", "--user", "--quiet", "stop", unit + ".timer"});
}

} // namespace Quorlan::Tapstride::Platform
