#pragma once

#include <stdexcept>
#include <string>

namespace Quorlan::Tapstride::Config {

/// The message of the std::invalid_argument an action raises; a marker when it raises none.
template <class Action> std::string InvalidArgumentText(Action&& action) {
    try {
        action();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "(no std::invalid_argument)";
}

} // namespace Quorlan::Tapstride::Config
