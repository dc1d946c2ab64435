#pragma once

#include <stdexcept>
#include <string>

namespace Quorlan::Tapstride::App {

/// A script that cannot go on: a line that does not parse, an object that is not there, an expectation
/// that fails. what() reads "script.txt:12: no object at 'Canvas/Main/Sneaker'".
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& scriptName, int line, const std::string& message)
        : std::runtime_error(scriptName + ":" + std::to_string(line) + ": " + message), lineNumber(line) {}

    [[nodiscard]] int line() const { return lineNumber; }

private:
    int lineNumber;
};

} // namespace Quorlan::Tapstride::App
