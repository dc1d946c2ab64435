#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/device/DesktopDevice.h"

namespace Quorlan::Tapstride::Platform {

class DesktopAppControl;
class IClock;
class IDataDirectory;

/// The installed desktop services that have settings beyond their interface. Not owned:
/// they live in Services::Current() until it is reset.
struct DesktopServices {
    IDataDirectory* DataDirectory = nullptr;
    DesktopAppControl* AppControl = nullptr;
    DesktopDevice* Device = nullptr;
};

/// Replaces every service in Services::Current() with its desktop implementation. The data
/// directory is `dataDirectory` (from --data-dir) or, when that is empty, the XDG location;
/// the event logs, the notification schedule and the remote settings live in it. `clock`, when
/// given, replaces the system clock (scripted runs use a fake one they move); the services that
/// stamp times use whichever is installed. Throws when the data directory cannot be created.
DesktopServices InstallDesktopServices(const std::filesystem::path& dataDirectory,
                                       std::string_view deviceIdentifierKey = DesktopDevice::DefaultIdentifierKey,
                                       std::unique_ptr<IClock> clock = nullptr);

} // namespace Quorlan::Tapstride::Platform
