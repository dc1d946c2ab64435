#pragma once

#include <string>
#include <string_view>

namespace promo {

// What the server keeps and logs of a device id: the hex SHA-256 of it, never the id itself.
std::string hashDeviceId(std::string_view deviceId);

}  // namespace promo
