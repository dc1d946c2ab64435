#pragma once

#include "config/Culture.h"

namespace Quorlan::Tapstride::Testing {

/// One of the cultures the game knows, by name ("en-US", "de-DE", ...).
inline const Config::Culture& Named(const char* name) {
    return *Config::Culture::Find(name);
}

} // namespace Quorlan::Tapstride::Testing
