/*
 * Checks that the service registry hands back what was installed in it, first with fakes and then
 * with the desktop set. The registry behind `Services::Current()` is shared by the whole process,
 * so the fixture empties it after each test. Both install functions return handles to objects the
 * registry now serves, which lets a test compare addresses.
 */
#include "platform/Services.h"

#include <gtest/gtest.h>

#include "platform/DesktopServices.h"
#include "platform/FakeServices.h"
#include "platform/PlatformFolder.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/clock/FakeClock.h"
#include "platform/clock/IClock.h"
#include "platform/device/IDevice.h"
#include "platform/remote/IRemoteSettings.h"
#include "platform/storage/IDataDirectory.h"

namespace Quorlan::Tapstride::Platform {
namespace {

class ServicesTest : public Testing::PlatformFolder {
protected:
    // The services go before the base teardown, because the installed ones were given a data
    // directory inside this test's folder.
    void TearDown() override {
        Services::Current().Reset();
        PlatformFolder::TearDown();
    }
};

TEST_F(ServicesTest, MissingServiceIsNamedInTheError) {
    // Starts from an empty registry whatever ran earlier in the process.
    Services::Current().Reset();
    try {
        (void)Services::Current().Clock();
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "platform service not installed: clock");
    }
}

TEST_F(ServicesTest, FakesFillEverySlotAndAreTheOnesHandedBack) {
    FakeServices fakes = InstallFakeServices(folder / "data");
    Services& services = Services::Current();
    EXPECT_EQ(&services.Clock(), fakes.Clock);
    EXPECT_EQ(services.DataDirectory().Path(), folder / "data");
    // Setting the time through the returned handle and reading it through the registry shows that
    // both reach one object.
    fakes.Clock->Set(42'000);
    EXPECT_EQ(services.Clock().NowUnixMilliseconds(), 42'000);
    // Every getter answers without throwing.
    (void)services.AppInfo(), (void)services.Screen(), (void)services.Reachability(), (void)services.UrlOpener();
    (void)services.AppControl(), (void)services.RemoteSettings(), (void)services.Analytics();
    (void)services.AppEvents(), (void)services.Leaderboard(), (void)services.LocalNotifications();
    (void)services.HttpClient(), (void)services.Device();
}

TEST_F(ServicesTest, DesktopServicesLiveInTheGivenDataDirectory) {
    DesktopServices installed = InstallDesktopServices(folder / "data");
    Services& services = Services::Current();
    EXPECT_EQ(&services.DataDirectory(), installed.DataDirectory);
    EXPECT_EQ(services.DataDirectory().Path(), folder / "data");
    EXPECT_EQ(services.RemoteSettings().GetInt("skips_to_ad", 3), 3);
    EXPECT_EQ(services.Device().UniqueIdentifier().size(), 64u);

    services.Analytics().DesignEvent("installed");
    // A count of one also shows that installing the services wrote no event by itself.
    EXPECT_EQ(ReadLines(folder / "data" / DesktopAnalytics::FileName).size(), 1u);
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
