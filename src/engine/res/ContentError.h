#pragma once

#include <stdexcept>
#include <string>

namespace Quorlan::Tapstride::Engine {

/// A content file that cannot be used as it is. The message names the file, where in it, and what was
/// expected there, e.g. "Shop/objects.json: entry 3 (lace_shop): field 'cost': expected a positive number",
/// so whoever edits the content can fix it without reading the code.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Quorlan::Tapstride::Engine
