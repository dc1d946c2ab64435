#pragma once

#include <string>

/// The device identifier the promo-code request sends, so that the server can tell devices apart.
class DeviceUtils {
public:
    DeviceUtils() = delete;

    /// The platform's identifier of this device (on the desktop a keyed hash of the machine id, never the raw
    /// id), read again at every call and never stored. Every platform answers with its own per-device text:
    /// one fixed text for all non-phone devices would make them one device to the server.
    [[nodiscard]] static std::string UniqueId();
};
