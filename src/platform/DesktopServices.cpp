/*
 * Fills the process-wide service registry with the desktop implementations. The data directory and
 * the device are built first, then the clock goes in, because the services that keep files or
 * stamp times are handed the folder path and a reference to the installed clock. The registry owns
 * every object; the returned struct carries plain pointers to three of them, which dangle after
 * the next Reset.
 */
#include "platform/DesktopServices.h"

#include <memory>
#include <string>

#include "platform/Services.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/analytics/DesktopAppEvents.h"
#include "platform/analytics/DesktopLeaderboard.h"
#include "platform/app/BuildAppInfo.h"
#include "platform/app/DesktopAppControl.h"
#include "platform/clock/SystemClock.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/network/DesktopReachability.h"
#include "platform/notifications/DesktopLocalNotifications.h"
#include "platform/notifications/LibnotifyNotifier.h"
#include "platform/notifications/SystemdUserTimers.h"
#include "platform/remote/DesktopRemoteSettings.h"
#include "platform/screen/DesktopScreen.h"
#include "platform/storage/DesktopDataDirectory.h"
#include "platform/url/DesktopUrlOpener.h"

namespace Quorlan::Tapstride::Platform {

DesktopServices InstallDesktopServices(const std::filesystem::path& dataDirectory, std::string_view deviceIdentifierKey,
                                       std::unique_ptr<IClock> replacementClock) {
    Services& services = Services::Current();
    services.Reset();

    // Made before anything is installed, so a folder that cannot be created leaves the
    // registry empty rather than half filled.
    auto directory = std::make_unique<DesktopDataDirectory>(dataDirectory);
    // The key is copied into a string, so the caller's view need not outlive this call.
    auto device = std::make_unique<DesktopDevice>(std::string(deviceIdentifierKey));
    const std::filesystem::path folder = directory->Path();
    // Taken while the unique_ptrs still hold the objects. Moving a unique_ptr does not move what
    // it points to, so these addresses stay right after installation; AppControl is filled in
    // below, once it exists.
    DesktopServices installed{directory.get(), nullptr, device.get()};

    // Must be noted before the move on the next line empties replacementClock; a later null test
    // would take a scripted run for a real one and switch on the desktop reminders.
    const bool ownClock = replacementClock != nullptr;
    services.Clock(ownClock ? std::move(replacementClock) : std::make_unique<SystemClock>());
    services.DataDirectory(std::move(directory));
    services.Device(std::move(device));
    // Refers to the clock in the registry, whichever was chosen. The services below are given this
    // reference, so the clock slot must not be replaced on its own while they live.
    const IClock& clock = services.Clock();

    auto appControl = std::make_unique<DesktopAppControl>();
    installed.AppControl = appControl.get();
    services.AppControl(std::move(appControl));
    services.AppInfo(std::make_unique<BuildAppInfo>());
    services.Screen(std::make_unique<DesktopScreen>());
    services.Reachability(std::make_unique<DesktopReachability>());
    services.UrlOpener(std::make_unique<DesktopUrlOpener>());
    services.RemoteSettings(std::make_unique<DesktopRemoteSettings>(folder));
    services.Analytics(std::make_unique<DesktopAnalytics>(folder, clock));
    services.AppEvents(std::make_unique<DesktopAppEvents>(folder, clock));
    services.Leaderboard(std::make_unique<DesktopLeaderboard>(folder, clock));
    // Reminders reach the desktop only in a run on the real clock: a script's clock is its own, and its
    // reminders stay in the schedule file.
    DesktopLocalNotifications::Outlets reminders;
    if (!ownClock) {
        reminders.Notifier = std::make_unique<LibnotifyNotifier>();
        reminders.Session = std::make_unique<SystemdUserTimers>();
        reminders.DeliverInBackground = true;
    }
    services.LocalNotifications(std::make_unique<DesktopLocalNotifications>(folder, clock, std::move(reminders)));
    services.HttpClient(std::make_unique<CurlHttpClient>());
    // A missing or unusable settings file yields the defaults, so it does not stop the
    // installation.
    services.AdNetwork(std::make_unique<SimulatedAdNetwork>(AdNetworkSettings::Read(folder),
                                                            SimulatedAdNetwork::Pace::RealTime));
    return installed;
}

} // namespace Quorlan::Tapstride::Platform
