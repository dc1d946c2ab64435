#pragma once

#include <string>
#include <typeinfo>

namespace Quorlan::Tapstride::Engine {

/// A readable class name for log lines ("Quorlan::Tapstride::Player::PlayerAccount").
std::string TypeName(const std::type_info& type);

} // namespace Quorlan::Tapstride::Engine
