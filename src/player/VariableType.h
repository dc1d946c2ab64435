#pragma once

namespace Quorlan::Tapstride::Player {

/// Which currency an OnAccountChanged notification is about.
enum class VariableType {
    Cash = 0,
    Gold = 1,
    Boxes = 2,
};

} // namespace Quorlan::Tapstride::Player
