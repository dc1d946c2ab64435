/*
 * Owns the service slots and decides the order in which services die. A setter moves the new
 * service into its slot and destroys the one it replaces; Reset empties all slots in a fixed
 * order, and the destructor relies on it. The interface headers are included here because deleting
 * through a unique_ptr needs the complete type.
 */
#include "platform/Services.h"

#include "platform/ads/IAdNetwork.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/analytics/IAppEvents.h"
#include "platform/analytics/ILeaderboard.h"
#include "platform/app/IAppControl.h"
#include "platform/app/IAppInfo.h"
#include "platform/clock/IClock.h"
#include "platform/device/IDevice.h"
#include "platform/http/IHttpClient.h"
#include "platform/network/IReachability.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/remote/IRemoteSettings.h"
#include "platform/screen/IScreen.h"
#include "platform/storage/IDataDirectory.h"
#include "platform/url/IUrlOpener.h"

namespace Quorlan::Tapstride::Platform {

// Built on the first call, which C++ makes safe across threads, and destroyed at program exit. The
// slots themselves have no lock.
Services& Services::Current() {
    static Services services;
    return services;
}

Services::Services() = default;

// Without this call the members would die in reverse order of declaration, which drops the data
// directory before the app control, the URL opener and others that Reset releases ahead of it.
Services::~Services() {
    Reset();
}

// Passing null empties the slot. This holds for every setter here.
void Services::Clock(std::unique_ptr<IClock> service) {
    clock = std::move(service);
}
void Services::AppInfo(std::unique_ptr<IAppInfo> service) {
    appInfo = std::move(service);
}
void Services::Screen(std::unique_ptr<IScreen> service) {
    screen = std::move(service);
}
void Services::Reachability(std::unique_ptr<IReachability> service) {
    reachability = std::move(service);
}
void Services::UrlOpener(std::unique_ptr<IUrlOpener> service) {
    urlOpener = std::move(service);
}
void Services::AppControl(std::unique_ptr<IAppControl> service) {
    appControl = std::move(service);
}
void Services::DataDirectory(std::unique_ptr<IDataDirectory> service) {
    dataDirectory = std::move(service);
}
void Services::RemoteSettings(std::unique_ptr<IRemoteSettings> service) {
    remoteSettings = std::move(service);
}
void Services::Analytics(std::unique_ptr<IAnalytics> service) {
    analytics = std::move(service);
}
void Services::AppEvents(std::unique_ptr<IAppEvents> service) {
    appEvents = std::move(service);
}
void Services::Leaderboard(std::unique_ptr<ILeaderboard> service) {
    leaderboard = std::move(service);
}
void Services::LocalNotifications(std::unique_ptr<ILocalNotifications> service) {
    localNotifications = std::move(service);
}
void Services::HttpClient(std::unique_ptr<IHttpClient> service) {
    httpClient = std::move(service);
}
void Services::Device(std::unique_ptr<IDevice> service) {
    device = std::move(service);
}

void Services::AdNetwork(std::unique_ptr<IAdNetwork> service) {
    adNetwork = std::move(service);
}

void Services::Reset() {
    // Services that record events hold on to the clock and the data directory, so they go
    // first and those two last. The advertising network stops its thread before anything else goes.
    adNetwork.reset();
    // Resetting an empty slot does nothing, so Reset can be called repeatedly. A destructor run
    // from here can still reach services released further down, but asking for one already
    // released throws.
    device.reset();
    httpClient.reset();
    localNotifications.reset();
    leaderboard.reset();
    appEvents.reset();
    analytics.reset();
    remoteSettings.reset();
    appControl.reset();
    urlOpener.reset();
    reachability.reset();
    screen.reset();
    appInfo.reset();
    dataDirectory.reset();
    clock.reset();
}

} // namespace Quorlan::Tapstride::Platform
