/*
 * A registry that hands out the platform services by reference and owns them through one
 * unique_ptr per interface. Getter and setter share a name and differ by argument: Clock() looks
 * the service up, Clock(pointer) installs it. Every getter goes through one checked lookup, so
 * using a slot before it is filled raises an error that names the service instead of dereferencing
 * null.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Quorlan::Tapstride::Platform {

// Declarations suffice for references and unique_ptr members, so including this header does not
// pull in every interface. Code that calls a service includes that service's own header.
class IClock;
class IAppInfo;
class IScreen;
class IReachability;
class IUrlOpener;
class IAppControl;
class IDataDirectory;
class IRemoteSettings;
class IAnalytics;
class IAppEvents;
class ILeaderboard;
class ILocalNotifications;
class IHttpClient;
class IDevice;
class IAdNetwork;

/// The phone's services, one slot each. The executable installs the desktop
/// implementations at start; tests install fakes. The game reaches every service
/// through Services::Current(), never by constructing one itself.
class Services {
public:
    static Services& Current();

    // Constructor and destructor are defined in the source file, since both may have to destroy
    // members whose types are incomplete here.
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The getters are const because they leave the slots alone, yet the service they return can be
    // modified. A returned reference is good only until its slot is replaced or reset, so fetch it
    // again rather than keep it across an installation.
    IClock& Clock() const { return Get(clock, "clock"); }
    IAppInfo& AppInfo() const { return Get(appInfo, "app info"); }
    IScreen& Screen() const { return Get(screen, "screen"); }
    IReachability& Reachability() const { return Get(reachability, "reachability"); }
    IUrlOpener& UrlOpener() const { return Get(urlOpener, "url opener"); }
    IAppControl& AppControl() const { return Get(appControl, "app control"); }
    IDataDirectory& DataDirectory() const { return Get(dataDirectory, "data directory"); }
    IRemoteSettings& RemoteSettings() const { return Get(remoteSettings, "remote settings"); }
    IAnalytics& Analytics() const { return Get(analytics, "analytics"); }
    IAppEvents& AppEvents() const { return Get(appEvents, "app events"); }
    ILeaderboard& Leaderboard() const { return Get(leaderboard, "leaderboard"); }
    ILocalNotifications& LocalNotifications() const { return Get(localNotifications, "local notifications"); }
    IHttpClient& HttpClient() const { return Get(httpClient, "http client"); }
    IDevice& Device() const { return Get(device, "device"); }
    IAdNetwork& AdNetwork() const { return Get(adNetwork, "advertising network"); }

    void Clock(std::unique_ptr<IClock> service);
    void AppInfo(std::unique_ptr<IAppInfo> service);
    void Screen(std::unique_ptr<IScreen> service);
    void Reachability(std::unique_ptr<IReachability> service);
    void UrlOpener(std::unique_ptr<IUrlOpener> service);
    void AppControl(std::unique_ptr<IAppControl> service);
    void DataDirectory(std::unique_ptr<IDataDirectory> service);
    void RemoteSettings(std::unique_ptr<IRemoteSettings> service);
    void Analytics(std::unique_ptr<IAnalytics> service);
    void AppEvents(std::unique_ptr<IAppEvents> service);
    void Leaderboard(std::unique_ptr<ILeaderboard> service);
    void LocalNotifications(std::unique_ptr<ILocalNotifications> service);
    void HttpClient(std::unique_ptr<IHttpClient> service);
    void Device(std::unique_ptr<IDevice> service);
    void AdNetwork(std::unique_ptr<IAdNetwork> service);

    /// Drops every service (tests start each case from a clean slate).
    void Reset();

private:
    // The name serves only the message: an empty clock slot gives "platform service not installed:
    // clock".
    template <class T> static T& Get(const std::unique_ptr<T>& slot, const char* name) {
        if (!slot) throw std::logic_error(std::string("platform service not installed: ") + name);
        return *slot;
    }

    // A new slot also needs a line in Reset. Without one its service would survive a Reset and
    // outlive the clock and data directory it may depend on.
    std::unique_ptr<IClock> clock;
    std::unique_ptr<IAppInfo> appInfo;
    std::unique_ptr<IScreen> screen;
    std::unique_ptr<IReachability> reachability;
    std::unique_ptr<IUrlOpener> urlOpener;
    std::unique_ptr<IAppControl> appControl;
    std::unique_ptr<IDataDirectory> dataDirectory;
    std::unique_ptr<IRemoteSettings> remoteSettings;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IAppEvents> appEvents;
    std::unique_ptr<ILeaderboard> leaderboard;
    std::unique_ptr<ILocalNotifications> localNotifications;
    std::unique_ptr<IHttpClient> httpClient;
    std::unique_ptr<IDevice> device;
    std::unique_ptr<IAdNetwork> adNetwork;
};

} // namespace Quorlan::Tapstride::Platform
