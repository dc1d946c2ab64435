#pragma once

#include "config/Culture.h"

namespace Quorlan::Tapstride::Config::Testing {

/// One of the cultures the game knows, by name ("en-US", "de-DE", ...).
inline const Culture& Named(const char* name) {
    return *Culture::Find(name);
}

} // namespace Quorlan::Tapstride::Config::Testing
