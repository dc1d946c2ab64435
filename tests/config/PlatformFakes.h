#pragma once

#include <memory>

#include "platform/Services.h"
#include "platform/clock/FakeClock.h"
#include "platform/remote/FakeRemoteSettings.h"

namespace Quorlan::Tapstride::Config {

/// Installs a fake clock and fake remote settings for the life of a test, and takes them
/// away again after.
class PlatformFakes {
public:
    PlatformFakes() {
        auto fakeClock = std::make_unique<Platform::FakeClock>();
        auto fakeRemote = std::make_unique<Platform::FakeRemoteSettings>();
        clock = fakeClock.get();
        remote = fakeRemote.get();
        Platform::Services::Current().Clock(std::move(fakeClock));
        Platform::Services::Current().RemoteSettings(std::move(fakeRemote));
    }
    ~PlatformFakes() {
        Platform::Services::Current().Clock(nullptr);
        Platform::Services::Current().RemoteSettings(nullptr);
    }
    PlatformFakes(const PlatformFakes&) = delete;
    PlatformFakes& operator=(const PlatformFakes&) = delete;

    Platform::FakeClock* clock;
    Platform::FakeRemoteSettings* remote;
};

} // namespace Quorlan::Tapstride::Config
