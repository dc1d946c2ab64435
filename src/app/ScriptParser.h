#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptCommand.h"

namespace Quorlan::Tapstride::App {

/// Reads an automation script: one command per line, arguments separated by spaces, "double quotes" around
/// an argument with spaces (\", \\ and \n inside), '#' to the end of the line a comment, blank lines ignored.
///
/// The whole script is read before anything runs, so a typo on the last line fails before the first frame.
/// Errors are ScriptError with the line number.
class ScriptParser {
public:
    /// `scriptName` names the script in messages (its file name).
    [[nodiscard]] static std::vector<ScriptCommand> Parse(std::string_view text, const std::string& scriptName);
    /// Throws ScriptError (line 0) when the file cannot be read.
    [[nodiscard]] static std::vector<ScriptCommand> ParseFile(const std::filesystem::path& file);
};

} // namespace Quorlan::Tapstride::App
