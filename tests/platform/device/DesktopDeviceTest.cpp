#include "platform/device/DesktopDevice.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/PlatformFolder.h"

namespace Quorlan::Tapstride::Platform {
namespace {

using Testing::PlatformFolder;

class DesktopDeviceTest : public PlatformFolder {
protected:
    void SetUp() override {
        PlatformFolder::SetUp();
        WriteText(folder / "machine-id", "0123456789abcdef0123456789abcdef\n");
    }
    [[nodiscard]] DesktopDevice Device(std::string key = std::string(DesktopDevice::DefaultIdentifierKey)) const {
        return DesktopDevice(std::move(key), {folder / "missing", folder / "machine-id"});
    }
};

TEST_F(DesktopDeviceTest, IdentifierIsAStableKeyedHashNotTheMachineId) {
    std::string id = Device().UniqueIdentifier();
    EXPECT_EQ(id.size(), 64u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device().UniqueIdentifier(), id) << "stable across launches";

    DesktopDevice rekeyed = Device("another game");
    EXPECT_NE(rekeyed.UniqueIdentifier(), id);
    rekeyed.IdentifierKey(std::string(DesktopDevice::DefaultIdentifierKey));
    EXPECT_EQ(rekeyed.UniqueIdentifier(), id);
}

TEST_F(DesktopDeviceTest, FollowsTheMachineAndFallsBackToTheHostName) {
    std::string before = Device().UniqueIdentifier();
    WriteText(folder / "machine-id", "fedcba9876543210fedcba9876543210\n");
    EXPECT_NE(Device().UniqueIdentifier(), before);

    DesktopDevice noMachineId("key", {folder / "missing"});
    EXPECT_EQ(noMachineId.UniqueIdentifier().size(), 64u);
    EXPECT_TRUE(log.Contains("host name"));
}

TEST_F(DesktopDeviceTest, RefusesAnEmptyKeyAndHasNoVibrator) {
    EXPECT_THROW(Device(""), std::invalid_argument);
    DesktopDevice device = Device();
    EXPECT_THROW(device.IdentifierKey(""), std::invalid_argument);
    EXPECT_FALSE(device.HasVibrator());
    EXPECT_EQ(device.OsApiLevel(), 0);
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
