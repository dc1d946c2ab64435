/*
 * Fills the service registry with fakes and returns typed pointers to them, so a test can steer
 * the same objects the game reaches through Services::Current(). Each fake passes through one
 * helper that notes its address and then gives ownership to the registry. The pointers end with
 * the registry's contents: a second call or a Reset leaves the earlier struct dangling.
 */
#include "platform/FakeServices.h"

#include <memory>

#include "platform/Services.h"
#include "platform/ads/FakeAdNetwork.h"
#include "platform/analytics/FakeAnalytics.h"
#include "platform/analytics/FakeAppEvents.h"
#include "platform/analytics/FakeLeaderboard.h"
#include "platform/app/FakeAppControl.h"
#include "platform/app/FakeAppInfo.h"
#include "platform/clock/FakeClock.h"
#include "platform/device/FakeDevice.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/network/FakeReachability.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "platform/remote/FakeRemoteSettings.h"
#include "platform/screen/DesktopScreen.h"
#include "platform/storage/FakeDataDirectory.h"
#include "platform/url/FakeUrlOpener.h"

namespace Quorlan::Tapstride::Platform {

namespace {

/// Puts `fake` into the slot of `setter` and hands back a pointer for the test to keep.
template <class Interface, class Fake>
Fake* Install(Services& services, void (Services::*setter)(std::unique_ptr<Interface>), std::unique_ptr<Fake> fake) {
    // Read before the move, which leaves `fake` null. The type of `setter` also matters: Services
    // uses one name for getter and setter, and a parameter taking a unique_ptr picks the setter
    // and tells the compiler which interface to convert to.
    Fake* raw = fake.get();
    (services.*setter)(std::move(fake));
    return raw;
}

} // namespace

FakeServices InstallFakeServices(const std::filesystem::path& dataDirectory) {
    Services& services = Services::Current();
    // Old services go before new ones are made, so two sets never share the registry.
    services.Reset();
    FakeServices fakes;
    // Comes first, so if the directory cannot be made the exception leaves the registry empty.
    // None of the constructors below is passed another service, so their order is free.
    fakes.DataDirectory =
        Install(services, &Services::DataDirectory, std::make_unique<FakeDataDirectory>(dataDirectory));
    fakes.Clock = Install(services, &Services::Clock, std::make_unique<FakeClock>());
    fakes.AppInfo = Install(services, &Services::AppInfo, std::make_unique<FakeAppInfo>());
    fakes.Screen = Install(services, &Services::Screen, std::make_unique<DesktopScreen>());
    fakes.Reachability = Install(services, &Services::Reachability, std::make_unique<FakeReachability>());
    fakes.UrlOpener = Install(services, &Services::UrlOpener, std::make_unique<FakeUrlOpener>());
    fakes.AppControl = Install(services, &Services::AppControl, std::make_unique<FakeAppControl>());
    fakes.RemoteSettings = Install(services, &Services::RemoteSettings, std::make_unique<FakeRemoteSettings>());
    fakes.Analytics = Install(services, &Services::Analytics, std::make_unique<FakeAnalytics>());
    fakes.AppEvents = Install(services, &Services::AppEvents, std::make_unique<FakeAppEvents>());
    fakes.Leaderboard = Install(services, &Services::Leaderboard, std::make_unique<FakeLeaderboard>());
    fakes.LocalNotifications =
        Install(services, &Services::LocalNotifications, std::make_unique<FakeLocalNotifications>());
    fakes.HttpClient = Install(services, &Services::HttpClient, std::make_unique<FakeHttpClient>());
    fakes.Device = Install(services, &Services::Device, std::make_unique<FakeDevice>());
    fakes.AdNetwork = Install(services, &Services::AdNetwork, std::make_unique<FakeAdNetwork>());
    return fakes;
}

} // namespace Quorlan::Tapstride::Platform
