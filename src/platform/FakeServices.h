#pragma once

#include <filesystem>

namespace Quorlan::Tapstride::Platform {

class FakeClock;
class FakeAppInfo;
class DesktopScreen;
class FakeReachability;
class FakeUrlOpener;
class FakeAppControl;
class FakeDataDirectory;
class FakeRemoteSettings;
class FakeAnalytics;
class FakeAppEvents;
class FakeLeaderboard;
class FakeLocalNotifications;
class FakeHttpClient;
class FakeDevice;
class FakeAdNetwork;

/// The installed fakes, for the test (or automation script) to steer and inspect. Not
/// owned: they live in Services::Current() until it is reset. The screen is the desktop one,
/// which already only holds what it is told.
struct FakeServices {
    FakeClock* Clock = nullptr;
    FakeAppInfo* AppInfo = nullptr;
    DesktopScreen* Screen = nullptr;
    FakeReachability* Reachability = nullptr;
    FakeUrlOpener* UrlOpener = nullptr;
    FakeAppControl* AppControl = nullptr;
    FakeDataDirectory* DataDirectory = nullptr;
    FakeRemoteSettings* RemoteSettings = nullptr;
    FakeAnalytics* Analytics = nullptr;
    FakeAppEvents* AppEvents = nullptr;
    FakeLeaderboard* Leaderboard = nullptr;
    FakeLocalNotifications* LocalNotifications = nullptr;
    FakeHttpClient* HttpClient = nullptr;
    FakeDevice* Device = nullptr;
    /// Answers nothing until a test delivers its notifications.
    FakeAdNetwork* AdNetwork = nullptr;
};

/// Replaces every service in Services::Current() with a fake. Files (the database) go to
/// `dataDirectory`, which is created if missing; nothing else touches the disk, the network
/// or the desktop.
FakeServices InstallFakeServices(const std::filesystem::path& dataDirectory);

} // namespace Quorlan::Tapstride::Platform
