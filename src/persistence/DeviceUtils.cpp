/*
 * Forwards to the device service of whichever platform is current when called.
 */
#include "persistence/DeviceUtils.h"

#include "platform/Services.h"
#include "platform/device/IDevice.h"

std::string DeviceUtils::UniqueId() {
    return Quorlan::Tapstride::Platform::Services::Current().Device().UniqueIdentifier();
}
